/*
 * Implements the host-services fake. Each diagnostic call is logged. Trace and HandleAssertFailure
 * also keep a structured copy in traces and assertions, which tests can inspect field by field.
 * Every call returns answer.
 */
#include "FakeHostServices.h"

#include "AAX_UIDs.h"

aaxhost::FakeHostServices::FakeHostServices(const Versions& versions)
{
    // All three versions are offered through this single pointer, taken once from the V3 base.
    void* const self = static_cast<AAX_IACFHostServices_V3*>(this);
    offerSelf(IID_IACFUnknown, self);
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXHostServicesV1, self);
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXHostServicesV2, self);
    if (versions.count(3) != 0)
        offerSelf(IID_IAAXHostServicesV3, self);
}

aaxhost::FakeHostServices::~FakeHostServices() = default;

AAX_Result aaxhost::FakeHostServices::Assert(const char* iFile, int32_t iLine, const char* iCondition)
{
    log.add("Assert", iFile, iLine, iCondition);
    return answer;
}

AAX_Result aaxhost::FakeHostServices::Trace(int32_t iPriority, const char* iMessage)
{
    log.add("Trace", iPriority, iMessage);
    // A null message is stored as an empty string, while the log entry for the same call shows
    // "(null)".
    traces.push_back({iPriority, iMessage != nullptr ? iMessage : ""});
    return answer;
}

AAX_Result aaxhost::FakeHostServices::StackTrace(int32_t iTracePriority, int32_t iStackTracePriority,
                                                 const char* iMessage)
{
    log.add("StackTrace", iTracePriority, iStackTracePriority, iMessage);
    return answer;
}

AAX_Result aaxhost::FakeHostServices::HandleAssertFailure(const char* iFile, int32_t iLine,
                                                          const char* iCondition, int32_t iFlags)
{
    log.add("HandleAssertFailure", iFile, iLine, iCondition, iFlags);
    // File and condition are copied into owned strings, so the report stays valid after the
    // caller's buffers are gone. Null pointers become "".
    assertions.push_back(
        {iFile != nullptr ? iFile : "", iLine, iCondition != nullptr ? iCondition : "", iFlags});
    return answer;
}
