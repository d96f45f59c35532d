/*
 * Checks that the page-table proxy sends each of its seventeen operations to the host version that
 * provides it: nine come from version 1 and eight from version 2. Each case is run by
 * expectForwarding over a FakePageTable built with both versions, and again with the case's
 * version removed.
 */
#include "AAX_VPageTable.h"

#include "AAX_CString.h"
#include "AaxTestSupport.h"
#include "FakePageTable.h"

#include <gtest/gtest.h>

using aaxhost::FakePageTable;
using aaxhost::Versions;
using aaxtest::ForwardCase;
using aaxtest::hostCall;

TEST(AAX_VPageTable, ForwardsEachOperationToItsVersion)
{
    // One identifier is shared by every case that takes one, so the proxy call and its expected
    // host call are built from the same array.
    const char id[] = "TSB_000300";
    // The expected host calls are built from the addresses of these out-variables (&empty, &count,
    // &text, &length), not from their values.
    AAX_CBoolean empty = 0;
    int32_t count = 0, length = 0;
    AAX_CString text;
    // SetParameterNameVariation takes name by reference, and its expected entry is built from
    // &name, the same object.
    const AAX_CString name("Tone");
    using P = AAX_VPageTable;
    // Every operation of this proxy answers AAX_ERROR_UNIMPLEMENTED when its version is missing,
    // whatever that version is; the transport and host-services proxies instead answer
    // AAX_ERROR_NULL_OBJECT for their version-1 operations.
    const AAX_Result missing = AAX_ERROR_UNIMPLEMENTED;
    // The second field is the providing version; for example, the name-variation operations are
    // all version 2, so their missing run uses a host offering only {1}.
    const std::vector<ForwardCase<P>> cases = {
        {"Clear", 1, [&](P& p) { return p.Clear(); }, hostCall("Clear"), missing},
        {"Empty", 1, [&](P& p) { return p.Empty(empty); }, hostCall("Empty", &empty), missing},
        {"GetNumPages", 1, [&](P& p) { return p.GetNumPages(count); }, hostCall("GetNumPages", &count),
         missing},
        {"InsertPage", 1, [&](P& p) { return p.InsertPage(3); }, hostCall("InsertPage", 3), missing},
        {"RemovePage", 1, [&](P& p) { return p.RemovePage(4); }, hostCall("RemovePage", 4), missing},
        {"GetNumMappedParameterIDs", 1, [&](P& p) { return p.GetNumMappedParameterIDs(2, count); },
         hostCall("GetNumMappedParameterIDs", 2, &count), missing},
        {"ClearMappedParameter", 1, [&](P& p) { return p.ClearMappedParameter(2, 5); },
         hostCall("ClearMappedParameter", 2, 5), missing},
        {"GetMappedParameterID", 1, [&](P& p) { return p.GetMappedParameterID(2, 5, text); },
         hostCall("GetMappedParameterID", 2, 5, &text), missing},
        {"MapParameterID", 1, [&](P& p) { return p.MapParameterID(id, 6, 7); },
         hostCall("MapParameterID", id, 6, 7), missing},
        {"GetNumParametersWithNameVariations", 2,
         [&](P& p) { return p.GetNumParametersWithNameVariations(count); },
         hostCall("GetNumParametersWithNameVariations", &count), missing},
        {"GetNameVariationParameterIDAtIndex", 2,
         [&](P& p) { return p.GetNameVariationParameterIDAtIndex(8, text); },
         hostCall("GetNameVariationParameterIDAtIndex", 8, &text), missing},
        {"GetNumNameVariationsForParameter", 2,
         [&](P& p) { return p.GetNumNameVariationsForParameter(id, count); },
         hostCall("GetNumNameVariationsForParameter", id, &count), missing},
        {"GetParameterNameVariationAtIndex", 2,
         [&](P& p) { return p.GetParameterNameVariationAtIndex(id, 9, text, length); },
         hostCall("GetParameterNameVariationAtIndex", id, 9, &text, &length), missing},
        {"GetParameterNameVariationOfLength", 2,
         [&](P& p) { return p.GetParameterNameVariationOfLength(id, 4, text); },
         hostCall("GetParameterNameVariationOfLength", id, 4, &text), missing},
        {"ClearParameterNameVariations", 2, [&](P& p) { return p.ClearParameterNameVariations(); },
         hostCall("ClearParameterNameVariations"), missing},
        {"ClearNameVariationsForParameter", 2, [&](P& p) { return p.ClearNameVariationsForParameter(id); },
         hostCall("ClearNameVariationsForParameter", id), missing},
        {"SetParameterNameVariation", 2, [&](P& p) { return p.SetParameterNameVariation(id, name, 4); },
         hostCall("SetParameterNameVariation", id, &name, 4), missing},
    };
    // The full set {1, 2} is given once here; expectForwarding erases each case's version itself
    // for the second run.
    aaxtest::expectForwarding<P, FakePageTable>(
        cases, {1, 2}, [](const Versions& v) { return aaxtest::makeFake<FakePageTable>(v); });
}
