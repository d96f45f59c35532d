/*
 * Answers a query for the first effect GUI interface with this object, adding a reference. Every
 * other identifier, or a null out-pointer, goes to the base class.
 */
#include "AAX_IEffectGUI.h"

#include "AAX_UIDs.h"

acfResult AAX_IEffectGUI::InternalQueryInterface(const acfIID& iid, void** ppOut)
{
    if (ppOut != nullptr && iid == IID_IAAXEffectGUIV1)
    {
        AAX_IACFEffectGUI* const primary = this;
        *ppOut = primary;
        primary->AddRef();
        return ACF_OK;
    }
    return CACFUnknown::InternalQueryInterface(iid, ppOut);
}
