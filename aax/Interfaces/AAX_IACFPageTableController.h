#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side, fourth controller version (a separate root): fills a page-table object that the
// plug-in created through the host's factory with a copy of a host table.
class AAX_IACFPageTableController : public IACFUnknown
{
public:
    virtual AAX_Result CopyTableForEffect(AAX_CPropertyValue iManufacturerID, AAX_CPropertyValue iProductID,
                                          AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                          int32_t iTablePageSize, IACFUnknown* oTable) = 0;
    virtual AAX_Result CopyTableOfLayout(const char* iEffectID, const char* iLayoutName, uint32_t iTableType,
                                         int32_t iTablePageSize, IACFUnknown* oTable) = 0;

protected:
    ~AAX_IACFPageTableController() = default;
};
