/*
 * Checks the host-services proxy, which is built from a bare host object by asking the host's
 * component factory for one host-services component per version. HostServicesHost wires a fake
 * services object into a fake factory and offers that factory on a fake host object, so every test
 * builds its proxy over that chain. The tests cover three things: each operation reaching its own
 * version or giving a fixed answer when that version is absent, the factory calls and reference
 * counts made during construction, and a proxy made from null.
 */
#include "AAX_VHostServices.h"

#include "AaxTestSupport.h"

#include <gtest/gtest.h>

using aaxhost::FakeComponentFactory;
using aaxhost::FakeHostObject;
using aaxhost::FakeHostServices;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;
using aaxtest::makeFake;

namespace
{
// The proxy is made from a bare host object through its component factory; this stands in for
// the start-up host so the generic forwarding check can build the proxy from it.
class HostServicesHost
{
public:
    explicit HostServicesHost(const Versions& versions)
    {
        // The services fake is made first so that the factory can hand it out; its version set
        // decides which per-version components the proxy obtains.
        services = makeFake<FakeHostServices>(versions);
        factory = makeFake<FakeComponentFactory>();
        // The proxy's CreateComponent calls name AAXCompatibility_HostServices, so the services
        // are registered under that identifier (the second test expects exactly this identifier in
        // the factory log).
        factory->registerObject(AAXCompatibility_HostServices, services->unknown());
        host = makeFake<FakeHostObject>();
        // The host object offers only the factory, so the proxy can reach the services only
        // through CreateComponent.
        host->offer(IID_IACFComponentFactory, factory.get());
    }

    // Each holder keeps one reference until h goes out of scope; the services' one is the "ours"
    // counted in the reference-count test.
    CACFInterfacePtr<FakeHostServices> services;
    CACFInterfacePtr<FakeComponentFactory> factory;
    CACFInterfacePtr<FakeHostObject> host;
};

const char kFile[] = "file.cpp";
const char kCondition[] = "a != b";
const char kMessage[] = "message";
} // namespace

TEST(AAX_VHostServices, ForwardsEachOperationToItsVersion)
{
    // The version column differs per case (3, 1, 2), and so does the fallback: HandleAssertFailure
    // and Trace answer AAX_ERROR_NULL_OBJECT, while StackTrace answers AAX_ERROR_UNIMPLEMENTED.
    const std::vector<ForwardCase<AAX_VHostServices>> cases = {
        {"HandleAssertFailure", 3,
         [](AAX_VHostServices& p) { return p.HandleAssertFailure(kFile, 7, kCondition, 1); },
         hostCall("HandleAssertFailure", kFile, 7, kCondition, 1), AAX_ERROR_NULL_OBJECT},
        {"Trace", 1, [](AAX_VHostServices& p) { return p.Trace(0x08000000, kMessage); },
         hostCall("Trace", 0x08000000, kMessage), AAX_ERROR_NULL_OBJECT},
        {"StackTrace", 2, [](AAX_VHostServices& p) { return p.StackTrace(1, 2, kMessage); },
         hostCall("StackTrace", 1, 2, kMessage), AAX_ERROR_UNIMPLEMENTED},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.operation);
        // With present false, only the case's own version is erased; for example, StackTrace runs
        // over {1, 3}.
        for (const bool present : {true, false})
        {
            Versions versions{1, 2, 3};
            if (!present)
                versions.erase(c.version);
            HostServicesHost h(versions);
            // The fake answers kHostAnswer (17), so a 17 coming back proves that the host's result
            // was passed through unchanged.
            h.services->answer = aaxtest::kHostAnswer;
            AAX_VHostServices proxy(h.host->unknown());
            EXPECT_EQ(c.call(proxy), present ? aaxtest::kHostAnswer : c.whenMissing);
            // The present case must log exactly the one formatted call; the absent case must log
            // nothing, which proves the proxy did not fall back to another version.
            if (present)
                EXPECT_EQ(h.services->log.entries(), std::vector<std::string>{c.expectedHostCall});
            else
                EXPECT_TRUE(h.services->log.empty());
        }
    }
}

TEST(AAX_VHostServices, CreatesEachVersionThroughTheFactoryAndReleasesThem)
{
    HostServicesHost h({1, 2, 3});
    {
        AAX_VHostServices proxy(h.host->unknown());
        const std::vector<std::string> expected = {
            hostCall("CreateComponent", AAXCompatibility_HostServices, static_cast<const void*>(nullptr),
                     IID_IAAXHostServicesV1),
            hostCall("CreateComponent", AAXCompatibility_HostServices, static_cast<const void*>(nullptr),
                     IID_IAAXHostServicesV2),
            hostCall("CreateComponent", AAXCompatibility_HostServices, static_cast<const void*>(nullptr),
                     IID_IAAXHostServicesV3),
        };
        // One CreateComponent per version, in the order V1, V2, V3, each with a null second
        // argument.
        EXPECT_EQ(h.factory->log.entries(), expected);
        EXPECT_EQ(h.services->refCount(), 1u + 1u + 3u); // ours, the factory's, one per version
        EXPECT_EQ(h.factory->refCount(), 2u);            // ours and the host object's: not kept
    }
    // After the proxy is gone, the three per-version references are released, leaving ours and the
    // factory's (5 - 3 = 2).
    EXPECT_EQ(h.services->refCount(), 2u);
}

TEST(AAX_VHostServices, NullHostObjectGivesAProxyWithoutInterfaces)
{
    // A null host object gives the same answers as the missing-version column of the forwarding
    // table.
    AAX_VHostServices proxy(nullptr);
    EXPECT_EQ(proxy.Trace(1, "x"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(proxy.HandleAssertFailure("f", 1, "c", 1), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(proxy.StackTrace(1, 1, "x"), AAX_ERROR_UNIMPLEMENTED);
}
