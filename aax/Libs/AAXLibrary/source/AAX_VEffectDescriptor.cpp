/*
 * Wraps the host's effect descriptor so a plug-in can describe its effect: names, categories,
 * process procedures, properties, meters, MIDI nodes and components. The constructor asks the
 * host's component factory for the descriptor, then looks for its second version on it. Each
 * forwarding call checks for the interface and returns an error code when it is missing. Component
 * descriptors and property maps made here belong to this object and are deleted in its destructor,
 * so callers use them by pointer but never delete them.
 */
#include "AAX_VEffectDescriptor.h"

#include "AAX_UIDs.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"
#include "IACFComponentFactory.h"

namespace
{
// Turns a plug-in side map into the host interface it wraps; a null map becomes a null interface,
// which is handed to the host as is.
IACFUnknown* hostInterfaceOf(AAX_IPropertyMap* map)
{
    return map != nullptr ? map->GetIUnknown() : nullptr;
}
} // namespace

AAX_VEffectDescriptor::AAX_VEffectDescriptor(IACFUnknown* iHostObject)
{
    if (iHostObject == nullptr)
        return;
    // Adds a reference before attaching, so mHostObject holds one of its own and the host object
    // outlives every component descriptor and property map given its raw pointer.
    iHostObject->AddRef();
    mHostObject.attach(iHostObject);

    CACFInterfacePtr<IACFComponentFactory> factory;
    if (factory.query(iHostObject, IID_IACFComponentFactory) == ACF_OK)
    {
        void* raw = nullptr;
        if (factory->CreateComponent(AAXCompatibility_EffectDescriptor, nullptr, IID_IAAXEffectDescriptorV1,
                                     &raw) == ACF_OK)
            mIACFEffectDescriptor.attach(static_cast<AAX_IACFEffectDescriptor*>(raw));
    }
    // The second version is looked for only on a descriptor that exists; without one both pointers
    // stay empty.
    if (mIACFEffectDescriptor)
        mIACFEffectDescriptorV2.query(mIACFEffectDescriptor.get(), IID_IAAXEffectDescriptorV2);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor()
{
    // Owned components and maps are deleted before the host interfaces are released, so the host
    // object they were built with is still referenced while they go.
    for (AAX_VComponentDescriptor* component : mComponentDescriptors)
        delete component;
    mComponentDescriptors.clear();
    for (AAX_VPropertyMap* map : mPropertyMaps)
        delete map;
    mPropertyMaps.clear();
    mIACFEffectDescriptorV2.reset();
    mIACFEffectDescriptor.reset();
    mHostObject.reset();
}

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    auto* const component = new AAX_VComponentDescriptor(mHostObject.get());
    mComponentDescriptors.insert(component);
    return component;
}

AAX_Result AAX_VEffectDescriptor::AddComponent(AAX_IComponentDescriptor* inComponentDescriptor)
{
    if (!mIACFEffectDescriptor)
        return AAX_ERROR_NULL_OBJECT;
    // Only descriptors made by NewComponentDescriptor carry a host interface; any other
    // implementation casts to null and the host is handed null. Adding does not take ownership,
    // because the set still deletes the component.
    auto* const component = dynamic_cast<AAX_VComponentDescriptor*>(inComponentDescriptor);
    return mIACFEffectDescriptor->AddComponent(component != nullptr ? component->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName(const char* inPlugInName)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddName(inPlugInName) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategory(uint32_t inCategory)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddCategory(inCategory) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategoryBypassParameter(uint32_t inCategory, AAX_CParamID inParamID)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddCategoryBypassParameter(inCategory, inParamID)
                                 : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr(void* inProcPtr, AAX_CProcPtrID inProcID)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddProcPtr(inProcPtr, inProcID)
                                 : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    // Create gives null without a host object or factory; such a result is not recorded, and the
    // caller gets null.
    AAX_VPropertyMap* const map = AAX_VPropertyMap::Create(mHostObject.get());
    if (map != nullptr)
        mPropertyMaps.insert(map);
    return map;
}

AAX_Result AAX_VEffectDescriptor::SetProperties(AAX_IPropertyMap* inProperties)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->SetProperties(hostInterfaceOf(inProperties))
                                 : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddResourceInfo(AAX_EResourceType inResourceType, const char* inInfo)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddResourceInfo(inResourceType, inInfo)
                                 : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription(AAX_CTypeID inMeterID, const char* inMeterName,
                                                      AAX_IPropertyMap* inProperties)
{
    return mIACFEffectDescriptor ? mIACFEffectDescriptor->AddMeterDescription(inMeterID, inMeterName,
                                                                              hostInterfaceOf(inProperties))
                                 : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddControlMIDINode(AAX_CTypeID inNodeID, AAX_EMIDINodeType inNodeType,
                                                     const char* inNodeName, uint32_t inChannelMask)
{
    // Returns AAX_ERROR_UNIMPLEMENTED rather than AAX_ERROR_NULL_OBJECT, because the first version
    // may be present while the host lacks the second.
    return mIACFEffectDescriptorV2
               ? mIACFEffectDescriptorV2->AddControlMIDINode(inNodeID, inNodeType, inNodeName, inChannelMask)
               : AAX_ERROR_UNIMPLEMENTED;
}
