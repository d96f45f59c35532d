/*
 * Checks the view-container proxy. It forwards eight operations over versions 1 and 2. It takes
 * GetType and GetPtr from version 1 alone. Unlike the transport proxy, it leaves the references
 * its queries took with the host. dropReferencesLeftByProxy removes those leftover references
 * after each proxy, so every fake is destroyed when the test's last holder goes.
 */
#include "AAX_VViewContainer.h"

#include "AaxTestSupport.h"
#include "FakeViewContainer.h"

#include <gtest/gtest.h>

using aaxhost::FakeViewContainer;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;

namespace
{
// The proxy leaves the references its queries took with the host; the host drops them itself.
void dropReferencesLeftByProxy(FakeViewContainer& host)
{
    // The loop stops at one reference, the one held by makeFake; with versions {1, 2} the count
    // falls from 3 to 1 in two Release calls.
    while (host.refCount() > 1)
        host.Release();
}
} // namespace

TEST(AAX_VViewContainer, ForwardsEachOperationToItsVersion)
{
    const char id[] = "TSB_000400";
    // The multiple-parameter cases pass this array with an explicit count (2, or 1 for MouseUp),
    // and the count reaches the host unchanged.
    const AAX_CParamID ids[] = {"TSB_000400", "TSB_000500"};
    uint32_t modifiers = 0;
    // The proxy takes size by value, but the expected host entry is built from &size.
    AAX_Point size{650.0f, 530.0f};
    using P = AAX_VViewContainer;
    const AAX_Result missing = AAX_ERROR_UNIMPLEMENTED;
    const std::vector<ForwardCase<P>> cases = {
        {"GetModifiers", 1, [&](P& p) { return p.GetModifiers(&modifiers); },
         hostCall("GetModifiers", &modifiers), missing},
        // A missing window cannot refuse a size: the answer stays success.
        {"SetViewSize", 1, [&](P& p) { return p.SetViewSize(size); }, hostCall("SetViewSize", &size),
         AAX_SUCCESS},
        {"HandleParameterMouseDown", 1, [&](P& p) { return p.HandleParameterMouseDown(id, 1); },
         hostCall("HandleParameterMouseDown", id, 1), missing},
        {"HandleParameterMouseDrag", 1, [&](P& p) { return p.HandleParameterMouseDrag(id, 2); },
         hostCall("HandleParameterMouseDrag", id, 2), missing},
        {"HandleParameterMouseUp", 1, [&](P& p) { return p.HandleParameterMouseUp(id, 4); },
         hostCall("HandleParameterMouseUp", id, 4), missing},
        {"HandleMultipleParametersMouseDown", 2,
         [&](P& p) { return p.HandleMultipleParametersMouseDown(ids, 2, 8); },
         hostCall("HandleMultipleParametersMouseDown", ids, 2, 8), missing},
        {"HandleMultipleParametersMouseDrag", 2,
         [&](P& p) { return p.HandleMultipleParametersMouseDrag(ids, 2, 16); },
         hostCall("HandleMultipleParametersMouseDrag", ids, 2, 16), missing},
        {"HandleMultipleParametersMouseUp", 2,
         [&](P& p) { return p.HandleMultipleParametersMouseUp(ids, 1, 0); },
         hostCall("HandleMultipleParametersMouseUp", ids, 1, 0), missing},
    };
    // dropReferencesLeftByProxy runs after every proxy in both runs; without it, each fresh fake
    // would keep its extra references.
    aaxtest::expectForwarding<P, FakeViewContainer>(
        cases, {1, 2}, [](const Versions& v) { return aaxtest::makeFake<FakeViewContainer>(v); },
        dropReferencesLeftByProxy);
}

TEST(AAX_VViewContainer, TypeAndNativeViewComeFromTheFirstVersion)
{
    int nativeWindow = 0;
    auto host = aaxtest::makeFake<FakeViewContainer>(Versions{1, 2});
    // The fake is given a known type and native pointer, so the proxy's answers can be matched
    // against them.
    host->type = AAX_eViewContainer_Type_HWND;
    host->nativeView = &nativeWindow;
    {
        AAX_VViewContainer container(host->unknown());
        EXPECT_EQ(container.GetType(), AAX_eViewContainer_Type_HWND);
        EXPECT_EQ(container.GetPtr(), &nativeWindow);
    }
    dropReferencesLeftByProxy(*host);

    // A host without version 1 gives the NULL type and a null pointer, and it logs nothing even
    // though its nativeView is set, so these two calls never use version 2.
    auto withoutFirst = aaxtest::makeFake<FakeViewContainer>(Versions{2});
    withoutFirst->nativeView = &nativeWindow;
    {
        AAX_VViewContainer container(withoutFirst->unknown());
        EXPECT_EQ(container.GetType(), AAX_eViewContainer_Type_NULL);
        EXPECT_EQ(container.GetPtr(), nullptr);
        EXPECT_TRUE(withoutFirst->log.empty());
    }
    dropReferencesLeftByProxy(*withoutFirst);
}

TEST(AAX_VViewContainer, DestructionLeavesTheHostsReferencesAlone)
{
    auto host = aaxtest::makeFake<FakeViewContainer>(Versions{1, 2});
    {
        AAX_VViewContainer container(host->unknown());
        // The count of 3 is the test's reference plus one per queried version; it stays at 3 after
        // destruction.
        EXPECT_EQ(host->refCount(), 3u);
    }
    // The two references the queries took are the host's to drop; the proxy does not release them.
    EXPECT_EQ(host->refCount(), 3u);
    dropReferencesLeftByProxy(*host);
}
