#pragma once

#include "AAX.h"
#include "AAX_UIDs.h"
#include "IACFUnknown.h"

// Host side: description services. The feature object comes back with one reference for the
// caller.
class AAX_IACFDescriptionHost : public IACFUnknown
{
public:
    virtual AAX_Result AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID,
                                                IACFUnknown** outFeatureInfo) = 0;

protected:
    ~AAX_IACFDescriptionHost() = default;
};
