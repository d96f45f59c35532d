/*
 * Implements the automation delegate fake. The constructor picks which interface IDs the object is
 * offered under, and each of the seven operations adds one CallLog entry built from its name and
 * arguments, then returns the shared answer field. Output arguments are never touched. A test sets
 * answer first, to make every call succeed or fail alike, and reads log afterwards.
 */
#include "FakeAutomationDelegate.h"

#include "AAX_UIDs.h"

aaxhost::FakeAutomationDelegate::FakeAutomationDelegate(const Versions& versions)
{
    // IID_IACFUnknown is offered unconditionally, through the same base pointer as version 1, so
    // an identity query and a V1 query yield one address.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFAutomationDelegate*>(this));
    // The V1 interface is offered only when the version set holds 1; with an empty set, nothing
    // beyond IID_IACFUnknown is offered here.
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*>(this));
}

aaxhost::FakeAutomationDelegate::~FakeAutomationDelegate() = default;

AAX_Result aaxhost::FakeAutomationDelegate::RegisterParameter(AAX_CParamID iParameterID)
{
    log.add("RegisterParameter", iParameterID);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::UnregisterParameter(AAX_CParamID iParameterID)
{
    log.add("UnregisterParameter", iParameterID);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::PostSetValueRequest(AAX_CParamID iParameterID,
                                                                double iNormalizedValue)
{
    // The value uses the stream's default six significant digits: 0.25 logs as
    // PostSetValueRequest(<id>,0.25), and 0.1234567 ends in 0.123457.
    log.add("PostSetValueRequest", iParameterID, iNormalizedValue);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::PostCurrentValue(AAX_CParamID iParameterID,
                                                             double iNormalizedValue)
{
    log.add("PostCurrentValue", iParameterID, iNormalizedValue);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::PostTouchRequest(AAX_CParamID iParameterID)
{
    log.add("PostTouchRequest", iParameterID);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::PostReleaseRequest(AAX_CParamID iParameterID)
{
    log.add("PostReleaseRequest", iParameterID);
    return answer;
}

AAX_Result aaxhost::FakeAutomationDelegate::GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched)
{
    // oTouched is logged as an address and never written, so the caller's flag keeps whatever it
    // held before.
    log.add("GetTouchState", iParameterID, oTouched);
    return answer;
}
