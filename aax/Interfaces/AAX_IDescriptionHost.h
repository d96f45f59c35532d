#pragma once

#include "AAX.h"
#include "AAX_UIDs.h"

class AAX_IFeatureInfo;

// The host's services during description.
class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    // What the host says about a feature; the caller deletes the result. Null when the host
    // says nothing.
    virtual const AAX_IFeatureInfo* AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID) const = 0;
};
