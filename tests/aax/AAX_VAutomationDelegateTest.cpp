/*
 * Checks that AAX_VAutomationDelegate passes each call to the host's version-1 automation
 * interface with the same arguments. Each case names the operation, the version it needs, the call
 * and the host call text the fake must log. It also carries AAX_ERROR_NULL_OBJECT, the same answer
 * a null host object gives. The fake host offers version 1 only.
 */
#include "AAX_VAutomationDelegate.h"

#include "AaxTestSupport.h"
#include "FakeAutomationDelegate.h"

#include <gtest/gtest.h>

using aaxhost::FakeAutomationDelegate;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;

TEST(AAX_VAutomationDelegate, ForwardsEachOperationToTheHost)
{
    const char id[] = "TSB_000200";
    // GetTouchState's host call is logged with this address, so the out-pointer itself must be
    // forwarded.
    AAX_CBoolean touched = 0;
    using P = AAX_VAutomationDelegate;
    const std::vector<ForwardCase<P>> cases = {
        {"RegisterParameter", 1, [&](P& p) { return p.RegisterParameter(id); },
         hostCall("RegisterParameter", id), AAX_ERROR_NULL_OBJECT},
        {"UnregisterParameter", 1, [&](P& p) { return p.UnregisterParameter(id); },
         hostCall("UnregisterParameter", id), AAX_ERROR_NULL_OBJECT},
        {"PostSetValueRequest", 1, [&](P& p) { return p.PostSetValueRequest(id, 0.25); },
         hostCall("PostSetValueRequest", id, 0.25), AAX_ERROR_NULL_OBJECT},
        {"PostCurrentValue", 1, [&](P& p) { return p.PostCurrentValue(id, 0.75); },
         hostCall("PostCurrentValue", id, 0.75), AAX_ERROR_NULL_OBJECT},
        {"PostTouchRequest", 1, [&](P& p) { return p.PostTouchRequest(id); },
         hostCall("PostTouchRequest", id), AAX_ERROR_NULL_OBJECT},
        {"PostReleaseRequest", 1, [&](P& p) { return p.PostReleaseRequest(id); },
         hostCall("PostReleaseRequest", id), AAX_ERROR_NULL_OBJECT},
        {"GetTouchState", 1, [&](P& p) { return p.GetTouchState(id, &touched); },
         hostCall("GetTouchState", id, &touched), AAX_ERROR_NULL_OBJECT},
    };
    aaxtest::expectForwarding<P, FakeAutomationDelegate>(
        cases, {1}, [](const Versions& v) { return aaxtest::makeFake<FakeAutomationDelegate>(v); });
}

TEST(AAX_VAutomationDelegate, NullHostObjectAnswersMissing)
{
    AAX_VAutomationDelegate delegate(nullptr);
    EXPECT_EQ(delegate.RegisterParameter("x"), AAX_ERROR_NULL_OBJECT);
}
