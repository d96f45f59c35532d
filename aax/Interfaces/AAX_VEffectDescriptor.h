#pragma once

#include "AAX_IACFEffectDescriptor_V2.h"
#include "AAX_IEffectDescriptor.h"
#include "CACFInterfacePtr.h"

#include <set>

class AAX_VComponentDescriptor;
class AAX_VPropertyMap;

// Proxy over one host effect descriptor. It owns the component descriptors and property maps it
// makes and deletes them with itself.
class AAX_VEffectDescriptor final : public AAX_IEffectDescriptor
{
public:
    // Made through the host object's component factory; without one every forwarding operation
    // answers AAX_ERROR_NULL_OBJECT.
    explicit AAX_VEffectDescriptor(IACFUnknown* iHostObject);
    ~AAX_VEffectDescriptor() override;

    AAX_VEffectDescriptor(const AAX_VEffectDescriptor&) = delete;
    AAX_VEffectDescriptor& operator=(const AAX_VEffectDescriptor&) = delete;

    AAX_IComponentDescriptor* NewComponentDescriptor() override;
    // A component this descriptor did not make is passed to the host as null.
    AAX_Result AddComponent(AAX_IComponentDescriptor* inComponentDescriptor) override;
    AAX_Result AddName(const char* inPlugInName) override;
    AAX_Result AddCategory(uint32_t inCategory) override;
    AAX_Result AddCategoryBypassParameter(uint32_t inCategory, AAX_CParamID inParamID) override;
    AAX_Result AddProcPtr(void* inProcPtr, AAX_CProcPtrID inProcID) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties(AAX_IPropertyMap* inProperties) override;
    AAX_Result AddResourceInfo(AAX_EResourceType inResourceType, const char* inInfo) override;
    AAX_Result AddMeterDescription(AAX_CTypeID inMeterID, const char* inMeterName,
                                   AAX_IPropertyMap* inProperties) override;
    AAX_Result AddControlMIDINode(AAX_CTypeID inNodeID, AAX_EMIDINodeType inNodeType, const char* inNodeName,
                                  uint32_t inChannelMask) override;

    // The host's first version, as the collection passes it on; without an added reference,
    // may be null.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFEffectDescriptor.get(); }

private:
    CACFInterfacePtr<IACFUnknown> mHostObject;
    CACFInterfacePtr<AAX_IACFEffectDescriptor> mIACFEffectDescriptor;
    CACFInterfacePtr<AAX_IACFEffectDescriptor_V2> mIACFEffectDescriptorV2;
    std::set<AAX_VComponentDescriptor*> mComponentDescriptors;
    std::set<AAX_VPropertyMap*> mPropertyMaps;
};
