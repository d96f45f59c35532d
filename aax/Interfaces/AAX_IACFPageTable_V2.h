/*
 * Name variations of parameters in a page table: each parameter may hold several names tied to a
 * length, read either by index or by the length wanted, with clear calls for one parameter or for
 * all of them.
 */
#pragma once

#include "AAX_IACFPageTable.h"

// Host side, second version of a page table: parameter name variations.
class AAX_IACFPageTable_V2 : public AAX_IACFPageTable
{
public:
    virtual AAX_Result GetNumParametersWithNameVariations(int32_t& oNumParameterIDs) = 0;
    virtual AAX_Result GetNameVariationParameterIDAtIndex(int32_t iIndex, AAX_IString& oParameterID) = 0;
    virtual AAX_Result GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                        int32_t& oNumVariations) = 0;
    // Returns both the variation and its length, so a caller enumerating by index learns the
    // length to pass to the by-length call.
    virtual AAX_Result GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID, int32_t iIndex,
                                                        AAX_IString& oNameVariation, int32_t& oLength) = 0;
    virtual AAX_Result GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID, int32_t iLength,
                                                         AAX_IString& oNameVariation) = 0;
    virtual AAX_Result ClearParameterNameVariations() = 0;
    virtual AAX_Result ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID) = 0;
    virtual AAX_Result SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                                 const AAX_IString& iNameVariation, int32_t iLength) = 0;

protected:
    ~AAX_IACFPageTable_V2() = default;
};
