#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class IACFUnknown;

// A set of numbered properties describing an effect, a component or a meter: 32-bit values,
// pointer values (procedures and names) and plug-in identifier lists.
class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;

    // True when the map holds a value for the property.
    virtual AAX_CBoolean GetProperty(AAX_EProperty inProperty, AAX_CPropertyValue* outValue) const = 0;
    virtual AAX_CBoolean GetPointerProperty(AAX_EProperty inProperty, const void** outValue) const = 0;
    virtual AAX_Result AddProperty(AAX_EProperty inProperty, AAX_CPropertyValue inValue) = 0;
    // A text (a file or procedure name) is stored as a pointer value.
    virtual AAX_Result AddPointerProperty(AAX_EProperty inProperty, const char* inValue) = 0;
    virtual AAX_Result AddPointerProperty(AAX_EProperty inProperty, const void* inValue) = 0;
    virtual AAX_Result RemoveProperty(AAX_EProperty inProperty) = 0;
    virtual AAX_Result AddPropertyWithIDArray(AAX_EProperty inProperty,
                                              const AAX_SPlugInIdentifierTriad* inPluginIDs,
                                              uint32_t inNumPluginIDs) = 0;
    virtual AAX_CBoolean GetPropertyWithIDArray(AAX_EProperty inProperty,
                                                const AAX_SPlugInIdentifierTriad** outPluginIDs,
                                                uint32_t* outNumPluginIDs) const = 0;
    // The host interface behind the map (its newest version), without an added reference; null
    // when there is none.
    virtual IACFUnknown* GetIUnknown() = 0;
};
