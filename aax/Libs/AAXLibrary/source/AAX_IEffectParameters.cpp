/*
 * Answers a query for any of the four effect-parameters interface versions with one pointer,
 * converted to the V4 interface before losing its type, and adds a reference. Other identifiers go
 * to the base class.
 */
#include "AAX_IEffectParameters.h"

#include "AAX_UIDs.h"

acfResult AAX_IEffectParameters::InternalQueryInterface(const acfIID& iid, void** ppOut)
{
    if (ppOut != nullptr && (iid == IID_IAAXEffectParametersV1 || iid == IID_IAAXEffectParametersV2 ||
                             iid == IID_IAAXEffectParametersV3 || iid == IID_IAAXEffectParametersV4))
    {
        AAX_IACFEffectParameters_V4* const primary = this;
        *ppOut = primary;
        primary->AddRef();
        return ACF_OK;
    }
    return CACFUnknown::InternalQueryInterface(iid, ppOut);
}
