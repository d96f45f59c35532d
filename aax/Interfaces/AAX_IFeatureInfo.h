#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "AAX_UIDs.h"

class AAX_IPropertyMap;

// What the host says about one of its features, e.g. which stem formats it supports.
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;

    virtual AAX_Result SupportLevel(AAX_ESupportLevel& oSupportLevel) const = 0;
    // The feature's properties, when the support level says they decide; the caller deletes
    // the map. Null when there is none.
    virtual const AAX_IPropertyMap* AcquireProperties() const = 0;
    virtual const AAX_Feature_UID& ID() const = 0;
};
