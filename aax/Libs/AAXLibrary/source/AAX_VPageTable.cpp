/*
 * Forwards page table calls to the host. The first interface version maps parameter IDs to
 * numbered pages and slots; the second keeps name variations of parameters. Both versions are
 * queried straight from the host object. With a null host, or a version the host lacks, each call
 * for that version returns AAX_ERROR_UNIMPLEMENTED and leaves its outputs untouched.
 */
#include "AAX_VPageTable.h"

#include "AAX_UIDs.h"

AAX_VPageTable::AAX_VPageTable(IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return;
    // The versions are looked up independently, so the second may be present without the first and
    // the reverse.
    mV1.query(hostObject, IID_IAAXPageTableV1);
    mV2.query(hostObject, IID_IAAXPageTableV2);
}

AAX_VPageTable::~AAX_VPageTable() = default;

AAX_Result AAX_VPageTable::Clear()
{
    return mV1 ? mV1->Clear() : AAX_ERROR_UNIMPLEMENTED;
}

// oEmpty is written only by the host, so check the result before reading it.
AAX_Result AAX_VPageTable::Empty(AAX_CBoolean& oEmpty) const
{
    return mV1 ? mV1->Empty(oEmpty) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumPages(int32_t& oNumPages) const
{
    return mV1 ? mV1->GetNumPages(oNumPages) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::InsertPage(int32_t iPage)
{
    return mV1 ? mV1->InsertPage(iPage) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::RemovePage(int32_t iPage)
{
    return mV1 ? mV1->RemovePage(iPage) : AAX_ERROR_UNIMPLEMENTED;
}

// Answers how many parameter IDs are mapped on page iPage, as counted by the host.
AAX_Result AAX_VPageTable::GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs) const
{
    return mV1 ? mV1->GetNumMappedParameterIDs(iPage, oNumParameterIDs) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearMappedParameter(int32_t iPage, int32_t iIndex)
{
    return mV1 ? mV1->ClearMappedParameter(iPage, iIndex) : AAX_ERROR_UNIMPLEMENTED;
}

// The host writes the ID into the caller's string; on AAX_ERROR_UNIMPLEMENTED the string keeps its
// old content.
AAX_Result AAX_VPageTable::GetMappedParameterID(int32_t iPage, int32_t iIndex,
                                                AAX_IString& oParameterID) const
{
    return mV1 ? mV1->GetMappedParameterID(iPage, iIndex, oParameterID) : AAX_ERROR_UNIMPLEMENTED;
}

// Places iParameterID at slot iIndex of page iPage; no range check on page or index is made before
// the host gets them.
AAX_Result AAX_VPageTable::MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex)
{
    return mV1 ? mV1->MapParameterID(iParameterID, iPage, iIndex) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumParametersWithNameVariations(int32_t& oNumParameterIDs) const
{
    return mV2 ? mV2->GetNumParametersWithNameVariations(oNumParameterIDs) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNameVariationParameterIDAtIndex(int32_t iIndex, AAX_IString& oParameterID) const
{
    return mV2 ? mV2->GetNameVariationParameterIDAtIndex(iIndex, oParameterID) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                            int32_t& oNumVariations) const
{
    return mV2 ? mV2->GetNumNameVariationsForParameter(iParameterID, oNumVariations)
               : AAX_ERROR_UNIMPLEMENTED;
}

// Both the variation text and its length come back from the host through the output arguments.
AAX_Result AAX_VPageTable::GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID,
                                                            int32_t iIndex, AAX_IString& oNameVariation,
                                                            int32_t& oLength) const
{
    return mV2 ? mV2->GetParameterNameVariationAtIndex(iParameterID, iIndex, oNameVariation, oLength)
               : AAX_ERROR_UNIMPLEMENTED;
}

// Selects the variation by length iLength rather than by position as
// GetParameterNameVariationAtIndex does.
AAX_Result AAX_VPageTable::GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID,
                                                             int32_t iLength,
                                                             AAX_IString& oNameVariation) const
{
    return mV2 ? mV2->GetParameterNameVariationOfLength(iParameterID, iLength, oNameVariation)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearParameterNameVariations()
{
    return mV2 ? mV2->ClearParameterNameVariations() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID)
{
    return mV2 ? mV2->ClearNameVariationsForParameter(iParameterID) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                                     const AAX_IString& iNameVariation, int32_t iLength)
{
    return mV2 ? mV2->SetParameterNameVariation(iParameterID, iNameVariation, iLength)
               : AAX_ERROR_UNIMPLEMENTED;
}
