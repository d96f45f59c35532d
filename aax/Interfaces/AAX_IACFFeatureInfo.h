#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

// Host side: one feature's support level and properties. The property object comes back with
// one reference for the caller.
class AAX_IACFFeatureInfo : public IACFUnknown
{
public:
    virtual AAX_Result SupportLevel(AAX_ESupportLevel& oSupportLevel) = 0;
    virtual AAX_Result AcquireProperties(IACFUnknown** outProperties) = 0;

protected:
    ~AAX_IACFFeatureInfo() = default;
};
