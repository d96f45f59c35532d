/*
 * Wraps the host's version-1 automation delegate interface for a plug-in. Each parameter call is
 * forwarded to the host, or returns AAX_ERROR_NULL_OBJECT when the host object was null or did not
 * offer that interface.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_UIDs.h"

// A null host object, or a failed query, leaves mV1 empty, so every later call reports
// AAX_ERROR_NULL_OBJECT instead of reaching the host.
AAX_VAutomationDelegate::AAX_VAutomationDelegate(IACFUnknown* hostObject)
{
    if (hostObject != nullptr)
        mV1.query(hostObject, IID_IAAXAutomationDelegateV1);
}

AAX_VAutomationDelegate::~AAX_VAutomationDelegate() = default;

AAX_Result AAX_VAutomationDelegate::RegisterParameter(AAX_CParamID iParameterID)
{
    return mV1 ? mV1->RegisterParameter(iParameterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::UnregisterParameter(AAX_CParamID iParameterID)
{
    return mV1 ? mV1->UnregisterParameter(iParameterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostSetValueRequest(AAX_CParamID iParameterID,
                                                        double iNormalizedValue) const
{
    return mV1 ? mV1->PostSetValueRequest(iParameterID, iNormalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) const
{
    return mV1 ? mV1->PostCurrentValue(iParameterID, iNormalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostTouchRequest(AAX_CParamID iParameterID)
{
    return mV1 ? mV1->PostTouchRequest(iParameterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostReleaseRequest(AAX_CParamID iParameterID)
{
    return mV1 ? mV1->PostReleaseRequest(iParameterID) : AAX_ERROR_NULL_OBJECT;
}

// oTouched is written only by the host; when mV1 is empty it keeps whatever it held before.
AAX_Result AAX_VAutomationDelegate::GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched)
{
    return mV1 ? mV1->GetTouchState(iParameterID, oTouched) : AAX_ERROR_NULL_OBJECT;
}
