/*
 * Implements the page-table fake. The constructor offers V1 through the AAX_IACFPageTable base and
 * V2 through AAX_IACFPageTable_V2. Each operation appends a CallLog entry and returns answer.
 * Reference parameters are logged by taking their address, because CallLog prints pointers as
 * addresses; an entry like Empty(0x7ffd...) thus identifies the caller's variable without reading
 * it. No operation writes a result, keeps a page or mapping, or validates a page number or index.
 * Negative or out-of-range values are logged as given, and answer is returned regardless.
 */
#include "FakePageTable.h"

#include "AAX_UIDs.h"

aaxhost::FakePageTable::FakePageTable(const Versions& versions)
{
    // IID_IACFUnknown shares the V1 base pointer, the same one unknown() returns.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFPageTable*>(this));
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXPageTableV1, static_cast<AAX_IACFPageTable*>(this));
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXPageTableV2, static_cast<AAX_IACFPageTable_V2*>(this));
}

aaxhost::FakePageTable::~FakePageTable() = default;

AAX_Result aaxhost::FakePageTable::Clear()
{
    // With no arguments, the entry is just "Clear()".
    log.add("Clear");
    return answer;
}

AAX_Result aaxhost::FakePageTable::Empty(AAX_CBoolean& oEmpty)
{
    // oEmpty is never assigned, so a caller's flag keeps its prior value even when answer is
    // AAX_SUCCESS.
    log.add("Empty", &oEmpty);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetNumPages(int32_t& oNumPages)
{
    log.add("GetNumPages", &oNumPages);
    return answer;
}

AAX_Result aaxhost::FakePageTable::InsertPage(int32_t iPage)
{
    // Page numbers print as plain integers: InsertPage(2) logs "InsertPage(2)", and InsertPage(-1)
    // logs "InsertPage(-1)" without complaint.
    log.add("InsertPage", iPage);
    return answer;
}

AAX_Result aaxhost::FakePageTable::RemovePage(int32_t iPage)
{
    log.add("RemovePage", iPage);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs)
{
    log.add("GetNumMappedParameterIDs", iPage, &oNumParameterIDs);
    return answer;
}

AAX_Result aaxhost::FakePageTable::ClearMappedParameter(int32_t iPage, int32_t iIndex)
{
    log.add("ClearMappedParameter", iPage, iIndex);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetMappedParameterID(int32_t iPage, int32_t iIndex,
                                                        AAX_IString& oParameterID)
{
    log.add("GetMappedParameterID", iPage, iIndex, &oParameterID);
    return answer;
}

AAX_Result aaxhost::FakePageTable::MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex)
{
    // The parameter ID comes first, then page and slot, matching the argument order rather than
    // the usual page-then-index order of the other calls.
    log.add("MapParameterID", iParameterID, iPage, iIndex);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetNumParametersWithNameVariations(int32_t& oNumParameterIDs)
{
    log.add("GetNumParametersWithNameVariations", &oNumParameterIDs);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetNameVariationParameterIDAtIndex(int32_t iIndex,
                                                                      AAX_IString& oParameterID)
{
    log.add("GetNameVariationParameterIDAtIndex", iIndex, &oParameterID);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                                    int32_t& oNumVariations)
{
    log.add("GetNumNameVariationsForParameter", iParameterID, &oNumVariations);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID,
                                                                    int32_t iIndex,
                                                                    AAX_IString& oNameVariation,
                                                                    int32_t& oLength)
{
    // Both outputs, the string and the length, are logged as addresses; neither is filled.
    log.add("GetParameterNameVariationAtIndex", iParameterID, iIndex, &oNameVariation, &oLength);
    return answer;
}

AAX_Result aaxhost::FakePageTable::GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID,
                                                                     int32_t iLength,
                                                                     AAX_IString& oNameVariation)
{
    log.add("GetParameterNameVariationOfLength", iParameterID, iLength, &oNameVariation);
    return answer;
}

AAX_Result aaxhost::FakePageTable::ClearParameterNameVariations()
{
    log.add("ClearParameterNameVariations");
    return answer;
}

AAX_Result aaxhost::FakePageTable::ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID)
{
    log.add("ClearNameVariationsForParameter", iParameterID);
    return answer;
}

AAX_Result aaxhost::FakePageTable::SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                                             const AAX_IString& iNameVariation,
                                                             int32_t iLength)
{
    // The name variation is logged by address, so a test matching this entry must compare against
    // the same AAX_IString object it passed, not against the string's text.
    log.add("SetParameterNameVariation", iParameterID, &iNameVariation, iLength);
    return answer;
}
