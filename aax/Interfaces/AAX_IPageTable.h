/*
 * Declares the abstract page table that control surfaces use. Parameter slots are addressed by a
 * page index plus a slot index within that page. Name variations are keyed by parameter ID and by
 * their length. Every operation reports status as an AAX_Result and returns data through reference
 * out-parameters.
 */
#pragma once

#include "AAX.h"

// Only references to the string type are used here, so a declaration suffices.
class AAX_IString;

// A control-surface page table: pages of parameter slots and the short name variations the
// surface may show.
class AAX_IPageTable
{
public:
    virtual ~AAX_IPageTable() = default;

    virtual AAX_Result Clear() = 0;
    // The emptiness flag comes back through the reference, not the return value.
    virtual AAX_Result Empty(AAX_CBoolean& oEmpty) const = 0;
    virtual AAX_Result GetNumPages(int32_t& oNumPages) const = 0;
    virtual AAX_Result InsertPage(int32_t iPage) = 0;
    virtual AAX_Result RemovePage(int32_t iPage) = 0;
    virtual AAX_Result GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs) const = 0;
    virtual AAX_Result ClearMappedParameter(int32_t iPage, int32_t iIndex) = 0;
    // Reads back the ID that MapParameterID stored at this page and slot.
    virtual AAX_Result GetMappedParameterID(int32_t iPage, int32_t iIndex,
                                            AAX_IString& oParameterID) const = 0;
    virtual AAX_Result MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex) = 0;
    virtual AAX_Result GetNumParametersWithNameVariations(int32_t& oNumParameterIDs) const = 0;
    virtual AAX_Result GetNameVariationParameterIDAtIndex(int32_t iIndex,
                                                          AAX_IString& oParameterID) const = 0;
    virtual AAX_Result GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                        int32_t& oNumVariations) const = 0;
    // Returns both the variation and its length, so callers can tell which length slot it fills.
    virtual AAX_Result GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID, int32_t iIndex,
                                                        AAX_IString& oNameVariation,
                                                        int32_t& oLength) const = 0;
    // Looks a variation up by its length rather than by its position.
    virtual AAX_Result GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID, int32_t iLength,
                                                         AAX_IString& oNameVariation) const = 0;
    virtual AAX_Result ClearParameterNameVariations() = 0;
    virtual AAX_Result ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID) = 0;
    // Stores the variation under the given iLength, which is the key that
    // GetParameterNameVariationOfLength uses to find it.
    virtual AAX_Result SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                                 const AAX_IString& iNameVariation, int32_t iLength) = 0;
};
