#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IACFPropertyMap_V3.h"
#include "AAX_IPropertyMap.h"
#include "CACFInterfacePtr.h"

#include <map>

// Proxy over a host property map. Pointer values go to the host's third version when it has
// one; otherwise the proxy keeps the few pointer properties that name process procedures itself,
// so that they can still be registered one by one.
class AAX_VPropertyMap final : public AAX_IPropertyMap
{
public:
    // A new host map made through the host object's component factory: null without a host
    // object or factory, an empty proxy when the factory answers with nothing.
    static AAX_VPropertyMap* Create(IACFUnknown* iHostObject);
    // A proxy over a map the host already made (e.g. a feature's properties).
    static AAX_VPropertyMap* Acquire(IACFUnknown* iPropertyMapObject);

    ~AAX_VPropertyMap() override;

    AAX_VPropertyMap(const AAX_VPropertyMap&) = delete;
    AAX_VPropertyMap& operator=(const AAX_VPropertyMap&) = delete;

    AAX_CBoolean GetProperty(AAX_EProperty inProperty, AAX_CPropertyValue* outValue) const override;
    AAX_CBoolean GetPointerProperty(AAX_EProperty inProperty, const void** outValue) const override;
    // Stem formats the host cannot know about (layouts past 7.1 DTS) are refused with
    // AAX_ERROR_PROPERTY_UNDEFINED unless the host's description services are there to judge.
    AAX_Result AddProperty(AAX_EProperty inProperty, AAX_CPropertyValue inValue) override;
    AAX_Result AddPointerProperty(AAX_EProperty inProperty, const char* inValue) override;
    AAX_Result AddPointerProperty(AAX_EProperty inProperty, const void* inValue) override;
    AAX_Result RemoveProperty(AAX_EProperty inProperty) override;
    AAX_Result AddPropertyWithIDArray(AAX_EProperty inProperty, const AAX_SPlugInIdentifierTriad* inPluginIDs,
                                      uint32_t inNumPluginIDs) override;
    AAX_CBoolean GetPropertyWithIDArray(AAX_EProperty inProperty,
                                        const AAX_SPlugInIdentifierTriad** outPluginIDs,
                                        uint32_t* outNumPluginIDs) const override;
    IACFUnknown* GetIUnknown() override;

private:
    AAX_VPropertyMap() = default;

    CACFInterfacePtr<AAX_IACFPropertyMap> mIACFPropertyMap;
    CACFInterfacePtr<AAX_IACFPropertyMap_V2> mIACFPropertyMapV2;
    CACFInterfacePtr<AAX_IACFPropertyMap_V3> mIACFPropertyMapV3;
    CACFInterfacePtr<AAX_IACFDescriptionHost> mIACFDescriptionHost;
    std::map<int32_t, const void*> mLocalPointerProperties;
};
