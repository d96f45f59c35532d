#pragma once

#include "AAX_CHostServices.h"
#include "AAX_UIDs.h"
#include "CACFInterfacePtr.h"
#include "CallLog.h"
#include "FakeComponentFactory.h"
#include "FakeHostObject.h"
#include "FakeHostServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace aaxtest
{
// A fake held by one reference, released at the end of the scope.
template <class Fake, class... Args>
CACFInterfacePtr<Fake> makeFake(Args&&... args)
{
    CACFInterfacePtr<Fake> fake;
    fake.attach(new Fake(std::forward<Args>(args)...));
    return fake;
}

// The module between start-up and shut-down, over a host whose factory makes host services of
// the given versions. The services' trace lines and assertion reports are open to the test.
class StartedModule
{
public:
    explicit StartedModule(const aaxhost::Versions& versions = {1, 2, 3})
    {
        services = makeFake<aaxhost::FakeHostServices>(versions);
        auto factory = makeFake<aaxhost::FakeComponentFactory>();
        factory->registerObject(AAXCompatibility_HostServices, services->unknown());
        auto host = makeFake<aaxhost::FakeHostObject>();
        host->offer(IID_IACFComponentFactory, factory.get());
        AAX_CHostServices::Set(host->unknown());
    }
    ~StartedModule() { AAX_CHostServices::Set(nullptr); }

    StartedModule(const StartedModule&) = delete;
    StartedModule& operator=(const StartedModule&) = delete;

    CACFInterfacePtr<aaxhost::FakeHostServices> services;
};

// One forwarding operation of a proxy: which host version provides it, the call on the proxy,
// the call the host must then receive, and the proxy's answer when that version is missing.
template <class Proxy>
struct ForwardCase
{
    const char* operation;
    int version;
    std::function<AAX_Result(Proxy&)> call;
    std::string expectedHostCall;
    AAX_Result whenMissing;
};

// The answer every fake gives in these tests, so that passing it through is visible.
constexpr AAX_Result kHostAnswer = 17;

// Runs every case twice: over a host offering all versions (the call reaches the host unchanged
// and its answer comes back) and over a host lacking the case's version (nothing reaches the
// host and the proxy answers the fixed result). makeHost builds a fake offering the versions;
// afterProxy runs on the fake once the proxy is gone.
template <class Proxy, class Fake>
void expectForwarding(
    const std::vector<ForwardCase<Proxy>>& cases, const aaxhost::Versions& allVersions,
    const std::function<CACFInterfacePtr<Fake>(const aaxhost::Versions&)>& makeHost,
    const std::function<void(Fake&)>& afterProxy = [](Fake&) {})
{
    for (const ForwardCase<Proxy>& c : cases)
    {
        SCOPED_TRACE(c.operation);
        {
            auto host = makeHost(allVersions);
            host->answer = kHostAnswer;
            {
                Proxy proxy(host->unknown());
                EXPECT_EQ(c.call(proxy), kHostAnswer);
                EXPECT_EQ(host->log.entries(), std::vector<std::string>{c.expectedHostCall});
            }
            afterProxy(*host);
        }
        {
            aaxhost::Versions without = allVersions;
            without.erase(c.version);
            auto host = makeHost(without);
            host->answer = kHostAnswer;
            {
                Proxy proxy(host->unknown());
                EXPECT_EQ(c.call(proxy), c.whenMissing);
                EXPECT_TRUE(host->log.empty()) << host->log.last();
            }
            afterProxy(*host);
        }
    }
}

template <class... Args>
std::string hostCall(const char* operation, const Args&... args)
{
    return aaxhost::CallLog::format(operation, args...);
}
} // namespace aaxtest
