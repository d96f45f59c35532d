/*
 * Adds file-based forms of both copies: each takes a path and its text encoding ahead of the
 * arguments the base versions use, and fills oTable the same way.
 */
#pragma once

#include "AAX_Enums.h"
#include "AAX_IACFPageTableController.h"

// Host side, fifth controller version: the same copies read from a page-table file.
class AAX_IACFPageTableController_V2 : public AAX_IACFPageTableController
{
public:
    // Besides the path pair, the effect is named by the three identifier values, as in
    // CopyTableForEffect.
    virtual AAX_Result CopyTableForEffectFromFile(const char* iPageTableFilePath,
                                                  AAX_ETextEncoding iFilePathEncoding,
                                                  AAX_CPropertyValue iManufacturerID,
                                                  AAX_CPropertyValue iProductID, AAX_CPropertyValue iPlugInID,
                                                  uint32_t iTableType, int32_t iTablePageSize,
                                                  IACFUnknown* oTable) = 0;
    // Unlike CopyTableOfLayout, this form takes no effect identifier, only the layout name.
    virtual AAX_Result CopyTableOfLayoutFromFile(const char* iPageTableFilePath,
                                                 AAX_ETextEncoding iFilePathEncoding, const char* iLayoutName,
                                                 uint32_t iTableType, int32_t iTablePageSize,
                                                 IACFUnknown* oTable) = 0;

protected:
    ~AAX_IACFPageTableController_V2() = default;
};
