#pragma once

#include "AAX_IACFEffectParameters.h"
#include "CACFUnknown.h"

// The effect-parameters object as the module implements it: the host's interface, all four
// versions behind one pointer, plus the reference counting of the object base. Queries for any
// of the four versions answer that one pointer.
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4, public CACFUnknown
{
public:
    ACF_DECLARE_STANDARD_UNKNOWN()

    acfResult InternalQueryInterface(const acfIID& iid, void** ppOut) override;

protected:
    AAX_IEffectParameters() = default;
    ~AAX_IEffectParameters() override = default;
};
