#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "FakeUnknown.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace aaxhost
{
// The stand-in host's automation: it keeps the plug-in's set requests until the host gets round
// to them (as a real host answers them on its own time), and remembers what the plug-in reports.
class HostAutomationDelegate final : public AAX_IACFAutomationDelegate, public FakeUnknown
{
public:
    HostAutomationDelegate();

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFAutomationDelegate*>(this); }

    AAX_Result RegisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result UnregisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) override;
    AAX_Result PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) override;
    AAX_Result PostTouchRequest(AAX_CParamID iParameterID) override;
    AAX_Result PostReleaseRequest(AAX_CParamID iParameterID) override;
    AAX_Result GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched) override;

    // Everything the plug-in reported, one line each, oldest first ("touch ID STATE",
    // "request ID VALUE", "current ID VALUE", "release ID STATE", where STATE is "touched" or
    // "untouched": whether the host holds the parameter touched after that touch or release, as
    // GetTouchState answers); taking them empties the record.
    std::vector<std::string> takeEvents();

    // The requests not yet answered, oldest first; taking them empties the queue.
    std::vector<std::pair<std::string, double>> takeRequests();

    const std::set<std::string>& registered() const noexcept { return mRegistered; }
    // The value each parameter last reported as its own.
    const std::map<std::string, double>& currentValues() const noexcept { return mCurrentValues; }

private:
    ~HostAutomationDelegate() override;

    static std::string text(AAX_CParamID identifier) { return identifier != nullptr ? identifier : ""; }
    void recordTouch(const char* what, AAX_CParamID identifier);
    void record(const char* what, AAX_CParamID identifier, double value);

    std::set<std::string> mRegistered;
    // Touches nest, as in a host: a drag's own touch stays while the parameter touches and
    // releases around each value it asks for, so a parameter is touched until every touch is
    // released.
    std::map<std::string, int> mTouches;
    std::map<std::string, double> mCurrentValues;
    std::vector<std::pair<std::string, double>> mRequests;
    std::vector<std::string> mEvents;
};
} // namespace aaxhost
