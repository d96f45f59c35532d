#pragma once

#include "AAX_IACFHostServices_V3.h"
#include "CallLog.h"
#include "FakeUnknown.h"

#include <string>
#include <vector>

namespace aaxhost
{
// The host's diagnostic services: records every trace line and assertion report.
class FakeHostServices final : public AAX_IACFHostServices_V3, public FakeUnknown
{
public:
    struct TraceLine
    {
        int32_t priority;
        std::string text;
    };
    struct AssertionReport
    {
        std::string file;
        int32_t line;
        std::string condition;
        int32_t flags;
    };

    explicit FakeHostServices(const Versions& versions = {1, 2, 3});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFHostServices_V3*>(this); }

    AAX_Result Assert(const char* iFile, int32_t iLine, const char* iCondition) override;
    AAX_Result Trace(int32_t iPriority, const char* iMessage) override;
    AAX_Result StackTrace(int32_t iTracePriority, int32_t iStackTracePriority, const char* iMessage) override;
    AAX_Result HandleAssertFailure(const char* iFile, int32_t iLine, const char* iCondition,
                                   int32_t iFlags) override;

    std::vector<TraceLine> traces;
    std::vector<AssertionReport> assertions;
    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;

private:
    ~FakeHostServices() override;
};
} // namespace aaxhost
