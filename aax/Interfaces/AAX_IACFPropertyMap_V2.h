/*
 * Adds properties whose values are arrays of plug-in identifier triads.
 */
#pragma once

#include "AAX_IACFPropertyMap.h"

// Host side, second version: lists of plug-in identifiers.
class AAX_IACFPropertyMap_V2 : public AAX_IACFPropertyMap
{
public:
    virtual AAX_Result AddPropertyWithIDArray(AAX_EProperty inProperty,
                                              const AAX_SPlugInIdentifierTriad* inPluginIDs,
                                              uint32_t inNumPluginIDs) = 0;
    // As with GetProperty the answer is a boolean, not a result code; the array and its length
    // come back through the out pointers.
    virtual AAX_CBoolean GetPropertyWithIDArray(AAX_EProperty inProperty,
                                                const AAX_SPlugInIdentifierTriad** outPluginIDs,
                                                uint32_t* outNumPluginIDs) = 0;

protected:
    ~AAX_IACFPropertyMap_V2() = default;
};
