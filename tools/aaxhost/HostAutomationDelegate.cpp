/*
 * Records what a plug-in tells its host's automation: the registered parameter ids, the set-value
 * requests waiting in a queue, the last value each parameter reported and the nested touch counts.
 * Every request, reported value, touch or release also appends one text line to an event log.
 * takeEvents and takeRequests hand over their lists and leave them empty.
 */
#include "HostAutomationDelegate.h"

#include "AAX_UIDs.h"

#include <cstdio>

namespace aaxhost
{
HostAutomationDelegate::HostAutomationDelegate()
{
    // Both interface ids give out the same AAX_IACFAutomationDelegate base, so a query for either
    // returns the same pointer.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFAutomationDelegate*>(this));
    offerSelf(IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*>(this));
}

HostAutomationDelegate::~HostAutomationDelegate() = default;

AAX_Result HostAutomationDelegate::RegisterParameter(AAX_CParamID iParameterID)
{
    // Registering an id twice keeps one entry, so a single unregister removes it.
    mRegistered.insert(text(iParameterID));
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::UnregisterParameter(AAX_CParamID iParameterID)
{
    mRegistered.erase(text(iParameterID));
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue)
{
    // A request for an unregistered id is refused and is neither queued nor logged.
    if (mRegistered.count(text(iParameterID)) == 0)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    mRequests.emplace_back(text(iParameterID), iNormalizedValue);
    record("request", iParameterID, iNormalizedValue);
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue)
{
    mCurrentValues[text(iParameterID)] = iNormalizedValue;
    record("current", iParameterID, iNormalizedValue);
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::PostTouchRequest(AAX_CParamID iParameterID)
{
    // A parameter's first touch creates its count at 0, and the increment makes it 1.
    ++mTouches[text(iParameterID)];
    recordTouch("touch", iParameterID);
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::PostReleaseRequest(AAX_CParamID iParameterID)
{
    // A release with no touch open (a plug-in's slip) counts for nothing: it must not cancel the
    // next touch.
    if (const auto found = mTouches.find(text(iParameterID)); found != mTouches.end() && --found->second == 0)
        mTouches.erase(found);
    recordTouch("release", iParameterID);
    return AAX_SUCCESS;
}

AAX_Result HostAutomationDelegate::GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched)
{
    if (oTouched == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oTouched = mTouches.count(text(iParameterID)) != 0;
    return AAX_SUCCESS;
}

void HostAutomationDelegate::recordTouch(const char* what, AAX_CParamID identifier)
{
    AAX_CBoolean touched = false;
    // The state is read after the count has changed, so the line shows the state this call left
    // behind.
    GetTouchState(identifier, &touched);
    mEvents.push_back(std::string(what) + " " + text(identifier) + (touched ? " touched" : " untouched"));
}

void HostAutomationDelegate::record(const char* what, AAX_CParamID identifier, double value)
{
    char number[32];
    // Six decimals: 0.5 is logged as "0.500000".
    std::snprintf(number, sizeof number, "%.6f", value);
    mEvents.push_back(std::string(what) + " " + text(identifier) + " " + number);
}

std::vector<std::string> HostAutomationDelegate::takeEvents()
{
    std::vector<std::string> taken;
    // The swap hands over the log without copying and leaves the member empty.
    taken.swap(mEvents);
    return taken;
}

std::vector<std::pair<std::string, double>> HostAutomationDelegate::takeRequests()
{
    std::vector<std::pair<std::string, double>> taken;
    taken.swap(mRequests);
    return taken;
}
} // namespace aaxhost
