/*
 * Declares a proxy that forwards page-table edits and queries to a host page-table object. Pages
 * are numbered with int32_t values, and a parameter occupies a slot given by its page and index.
 * The proxy also handles name variations, which are shorter forms of a parameter's name keyed by
 * their length. Results are written through references, so callers never pass null outputs. Two
 * version holders own the references and release them when the proxy is destroyed.
 */
#pragma once

#include "AAX_IACFPageTable_V2.h"
#include "AAX_IPageTable.h"
#include "CACFInterfacePtr.h"

// Proxy over a host page-table object; operations of a missing version answer
// AAX_ERROR_UNIMPLEMENTED.
class AAX_VPageTable final : public AAX_IPageTable
{
public:
    // Callers can test IsSupported right after construction and throw away a proxy whose host
    // object offered nothing.
    explicit AAX_VPageTable(IACFUnknown* hostObject);
    ~AAX_VPageTable() override;

    AAX_VPageTable(const AAX_VPageTable&) = delete;
    AAX_VPageTable& operator=(const AAX_VPageTable&) = delete;

    // Whether the host object offered the first version.
    bool IsSupported() const noexcept { return static_cast<bool>(mV1); }

    // Clear empties the whole table, while Empty only reports whether the table is empty.
    AAX_Result Clear() override;
    AAX_Result Empty(AAX_CBoolean& oEmpty) const override;
    AAX_Result GetNumPages(int32_t& oNumPages) const override;
    AAX_Result InsertPage(int32_t iPage) override;
    AAX_Result RemovePage(int32_t iPage) override;
    // The count is per page, so for each page the valid indices run from 0 up to this count.
    AAX_Result GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs) const override;
    AAX_Result ClearMappedParameter(int32_t iPage, int32_t iIndex) override;
    AAX_Result GetMappedParameterID(int32_t iPage, int32_t iIndex, AAX_IString& oParameterID) const override;
    // Places the parameter in slot iIndex of page iPage; ClearMappedParameter empties that same
    // slot.
    AAX_Result MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex) override;
    AAX_Result GetNumParametersWithNameVariations(int32_t& oNumParameterIDs) const override;
    AAX_Result GetNameVariationParameterIDAtIndex(int32_t iIndex, AAX_IString& oParameterID) const override;
    AAX_Result GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                int32_t& oNumVariations) const override;
    // oLength reports the length of the variation found at iIndex, and that value can then be
    // passed to GetParameterNameVariationOfLength.
    AAX_Result GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID, int32_t iIndex,
                                                AAX_IString& oNameVariation, int32_t& oLength) const override;
    AAX_Result GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID, int32_t iLength,
                                                 AAX_IString& oNameVariation) const override;
    AAX_Result ClearParameterNameVariations() override;
    AAX_Result ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID) override;
    // The variation is stored under iLength, which is the key the length lookup later matches.
    AAX_Result SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                         const AAX_IString& iNameVariation, int32_t iLength) override;

private:
    // mV2 is held independently of mV1, so the name-variation operations can be missing while the
    // page operations work.
    CACFInterfacePtr<AAX_IACFPageTable> mV1;
    CACFInterfacePtr<AAX_IACFPageTable_V2> mV2;
};
