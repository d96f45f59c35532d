/*
 * Tests AAX_CHostServices, the static proxy through which trace and assertion messages reach the
 * host. Set with a host object gets the component factory from it, obtains the host-services
 * object and keeps it. Set(nullptr) then drops that object. Before start-up and after shut-down,
 * Trace and HandleAssertFailure return AAX_SUCCESS and reach nothing. The fakes record each trace
 * and assertion and return a chosen answer. Tests use them to check formatting, truncation,
 * argument passing, reference counts and which proxy is kept when Set is called twice.
 * StartedModule supplies a started proxy whose recording services tests inspect.
 */
#include "AAX_CHostServices.h"
#include "AAX_Assert.h"
#include "AAX_IHostServices.h"

#include "AaxTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using aaxhost::FakeComponentFactory;
using aaxhost::FakeHostObject;
using aaxhost::FakeHostServices;
using aaxtest::makeFake;
using aaxtest::StartedModule;

TEST(AAX_CHostServices, TraceAndAssertionAreSilentOutsideStartUp)
{
    auto services = makeFake<FakeHostServices>();
    auto factory = makeFake<FakeComponentFactory>();
    // The host offers the factory, which hands out the services object under
    // AAXCompatibility_HostServices.
    factory->registerObject(AAXCompatibility_HostServices, services->unknown());
    auto host = makeFake<FakeHostObject>();
    host->offer(IID_IACFComponentFactory, factory.get());

    ASSERT_EQ(AAX_CHostServices::Get(), nullptr);
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "before %s", "start-up"), AAX_SUCCESS);
    EXPECT_EQ(AAX_CHostServices::HandleAssertFailure("f.cpp", 1, "x", 1), AAX_SUCCESS);

    AAX_CHostServices::Set(host->unknown());
    // The answer 9 is passed back as Trace's result, so a forwarded call can be told from the
    // silent AAX_SUCCESS.
    services->answer = 9;
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "during %d", 1), 9);
    AAX_CHostServices::Set(nullptr);

    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "after"), AAX_SUCCESS);
    EXPECT_EQ(AAX_CHostServices::HandleAssertFailure("f.cpp", 2, "y", 1), AAX_SUCCESS);
    // Only the trace sent between Set and Set(nullptr) arrived, and no assertion reached the
    // services.
    ASSERT_EQ(services->traces.size(), 1u);
    EXPECT_EQ(services->traces[0].text, "during 1");
    EXPECT_TRUE(services->assertions.empty());
    // The proxy has given back every reference it took: left are ours and the factory's.
    EXPECT_EQ(services->refCount(), 2u);
}

TEST(AAX_CHostServices, TraceFormatsAndPassesThePriority)
{
    StartedModule module;
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_Normal, "%s=%d", "gain", -3), AAX_SUCCESS);
    ASSERT_EQ(module.services->traces.size(), 1u);
    EXPECT_EQ(module.services->traces[0].priority, 0x04000000);
    EXPECT_EQ(module.services->traces[0].text, "gain=-3");
}

TEST(AAX_CHostServices, LongTraceIsCutTo511Bytes)
{
    StartedModule module;
    // 600 characters are formatted; the host receives only the first 511.
    const std::string text(600, 'a');
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "%s", text.c_str()), AAX_SUCCESS);
    ASSERT_EQ(module.services->traces.size(), 1u);
    EXPECT_EQ(module.services->traces[0].text, text.substr(0, 511));
}

TEST(AAX_CHostServices, FormattingErrorSendsNothing)
{
    StartedModule module;
    // A character the "C" locale cannot encode makes the formatter fail.
    const wchar_t unencodable[] = {static_cast<wchar_t>(0x20AC), 0};
    // Trace returns the formatter's failure code instead of AAX_SUCCESS and sends no text.
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "%ls", unencodable), -20051);
    EXPECT_TRUE(module.services->traces.empty());
}

TEST(AAX_CHostServices, AssertionPassesItsArgumentsUnchanged)
{
    StartedModule module;
    module.services->answer = 4;
    // The answer 4 shows HandleAssertFailure returns the host's result; file, line, condition and
    // flags must arrive as given.
    EXPECT_EQ(AAX_CHostServices::HandleAssertFailure("AAX_CEffectParameters.cpp", 128,
                                                     "mNumChunkedParameters >= 0", 1),
              4);
    ASSERT_EQ(module.services->assertions.size(), 1u);
    const auto& report = module.services->assertions[0];
    EXPECT_EQ(report.file, "AAX_CEffectParameters.cpp");
    EXPECT_EQ(report.line, 128);
    EXPECT_EQ(report.condition, "mNumChunkedParameters >= 0");
    EXPECT_EQ(report.flags, 1);

    const int answer = 42;
    // AAX_ASSERT reports only the false condition, with its source text as the condition string
    // and flags 1; the true one adds no record.
    AAX_ASSERT(answer == 42);
    AAX_ASSERT(answer < 0);
    ASSERT_EQ(module.services->assertions.size(), 2u);
    EXPECT_EQ(module.services->assertions[1].condition, "answer < 0");
    EXPECT_EQ(module.services->assertions[1].flags, 1);
}

TEST(AAX_CHostServices, StartUpKeepsTheFirstProxyAndNullStartUpDeletesIt)
{
    StartedModule module;
    AAX_IHostServices* const first = AAX_CHostServices::Get();
    ASSERT_NE(first, nullptr);

    auto otherServices = makeFake<FakeHostServices>();
    auto otherFactory = makeFake<FakeComponentFactory>();
    otherFactory->registerObject(AAXCompatibility_HostServices, otherServices->unknown());
    auto otherHost = makeFake<FakeHostObject>();
    otherHost->offer(IID_IACFComponentFactory, otherFactory.get());
    // A second Set with a non-null host keeps the first proxy: the new factory is never asked, and
    // traces still reach the first services.
    AAX_CHostServices::Set(otherHost->unknown());

    EXPECT_EQ(AAX_CHostServices::Get(), first);
    EXPECT_TRUE(otherFactory->log.empty());
    AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "where");
    EXPECT_EQ(module.services->traces.size(), 1u);
    EXPECT_TRUE(otherServices->traces.empty());

    // Set(nullptr) deletes the proxy; repeating it with none present leaves Get at nullptr.
    AAX_CHostServices::Set(nullptr);
    EXPECT_EQ(AAX_CHostServices::Get(), nullptr);
    AAX_CHostServices::Set(nullptr); // a second shut-down is harmless
    EXPECT_EQ(AAX_CHostServices::Get(), nullptr);
}

TEST(AAX_CHostServices, HostWithoutFactoryGivesAProxyWithoutInterfaces)
{
    auto host = makeFake<FakeHostObject>();
    // A host without a factory still produces a proxy, but its calls answer AAX_ERROR_NULL_OBJECT.
    AAX_CHostServices::Set(host->unknown());
    ASSERT_NE(AAX_CHostServices::Get(), nullptr);
    EXPECT_EQ(AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "lost"), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ(AAX_CHostServices::HandleAssertFailure("f", 1, "c", 1), AAX_ERROR_NULL_OBJECT);
    AAX_CHostServices::Set(nullptr);
}

TEST(AAX_CHostServices, FactoryAnsweredAsNullFailsStartUpLoudly)
{
    auto host = makeFake<FakeHostObject>();
    // A factory answered as null makes Set throw an acfResult and leaves no proxy behind.
    host->offerNothing(IID_IACFComponentFactory);
    EXPECT_THROW(AAX_CHostServices::Set(host->unknown()), acfResult);
    EXPECT_EQ(AAX_CHostServices::Get(), nullptr);
}
