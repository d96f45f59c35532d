/*
 * Declares the page-table fake, which implements the page-table interface up to V2. The fake is
 * offered under V1 and V2 according to the versions passed in, and every call is recorded in log.
 * All operations return the one shared answer field, so a test cannot make single calls fail.
 * Reference outputs are logged as addresses, and no page state is kept.
 */
#pragma once

#include "AAX_IACFPageTable_V2.h"
#include "CallLog.h"
#include "FakeUnknown.h"

namespace aaxhost
{
// A host page-table object; every call is logged with its arguments.
class FakePageTable final : public AAX_IACFPageTable_V2, public FakeUnknown
{
public:
    // Both versions are offered by default; {1} hides V2 while keeping the object usable as V1.
    explicit FakePageTable(const Versions& versions = {1, 2});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFPageTable*>(this); }

    // The reference-taking methods log the addresses of their reference arguments, so a call like
    // GetNumPages(n) is recorded as GetNumPages(&n).
    AAX_Result Clear() override;
    AAX_Result Empty(AAX_CBoolean& oEmpty) override;
    AAX_Result GetNumPages(int32_t& oNumPages) override;
    AAX_Result InsertPage(int32_t iPage) override;
    AAX_Result RemovePage(int32_t iPage) override;
    AAX_Result GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs) override;
    AAX_Result ClearMappedParameter(int32_t iPage, int32_t iIndex) override;
    AAX_Result GetMappedParameterID(int32_t iPage, int32_t iIndex, AAX_IString& oParameterID) override;
    AAX_Result MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex) override;
    AAX_Result GetNumParametersWithNameVariations(int32_t& oNumParameterIDs) override;
    AAX_Result GetNameVariationParameterIDAtIndex(int32_t iIndex, AAX_IString& oParameterID) override;
    AAX_Result GetNumNameVariationsForParameter(AAX_CPageTableParamID iParameterID,
                                                int32_t& oNumVariations) override;
    AAX_Result GetParameterNameVariationAtIndex(AAX_CPageTableParamID iParameterID, int32_t iIndex,
                                                AAX_IString& oNameVariation, int32_t& oLength) override;
    AAX_Result GetParameterNameVariationOfLength(AAX_CPageTableParamID iParameterID, int32_t iLength,
                                                 AAX_IString& oNameVariation) override;
    AAX_Result ClearParameterNameVariations() override;
    AAX_Result ClearNameVariationsForParameter(AAX_CPageTableParamID iParameterID) override;
    AAX_Result SetParameterNameVariation(AAX_CPageTableParamID iParameterID,
                                         const AAX_IString& iNameVariation, int32_t iLength) override;

    // Entries accumulate until cleared; a test that reuses the object should call log.clear()
    // between phases.
    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;

private:
    // Private, so instances cannot be locals or be deleted from outside; only the class's own
    // members end their lifetime.
    ~FakePageTable() override;
};
} // namespace aaxhost
