#pragma once

#include "AAX_IACFEffectGUI.h"
#include "CACFUnknown.h"

// The effect-GUI object as the module implements it: the host's interface plus the reference
// counting of the object base.
class AAX_IEffectGUI : public AAX_IACFEffectGUI, public CACFUnknown
{
public:
    ACF_DECLARE_STANDARD_UNKNOWN()

    acfResult InternalQueryInterface(const acfIID& iid, void** ppOut) override;

protected:
    AAX_IEffectGUI() = default;
    ~AAX_IEffectGUI() override = default;
};
