/*
 * The host's page table as the module calls it: pages counted and indexed by int32_t, each holding
 * parameter identifiers in indexed slots, with results written through references.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Declared only, since identifiers come back through an AAX_IString reference.
class AAX_IString;

// Host side, first version of a page table: pages and mapped parameters.
class AAX_IACFPageTable : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result Empty(AAX_CBoolean& oEmpty) = 0;
    virtual AAX_Result GetNumPages(int32_t& oNumPages) = 0;
    virtual AAX_Result InsertPage(int32_t iPage) = 0;
    virtual AAX_Result RemovePage(int32_t iPage) = 0;
    virtual AAX_Result GetNumMappedParameterIDs(int32_t iPage, int32_t& oNumParameterIDs) = 0;
    virtual AAX_Result ClearMappedParameter(int32_t iPage, int32_t iIndex) = 0;
    virtual AAX_Result GetMappedParameterID(int32_t iPage, int32_t iIndex, AAX_IString& oParameterID) = 0;
    virtual AAX_Result MapParameterID(AAX_CParamID iParameterID, int32_t iPage, int32_t iIndex) = 0;

protected:
    ~AAX_IACFPageTable() = default;
};
