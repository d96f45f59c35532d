/*
 * Builds the package-level description that a plug-in hands to the host. The constructor asks the
 * host's component factory for a collection interface, and each setter forwards to it. Effect
 * descriptors and property maps made through NewDescriptor and NewPropertyMap are owned by the
 * collection and deleted in its destructor, so the pointers it hands out stay valid only while it
 * lives. Calls made when the collection interface is missing return AAX_ERROR_NULL_OBJECT.
 */
#include "AAX_VCollection.h"

#include "AAX_UIDs.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VPropertyMap.h"
#include "IACFComponentFactory.h"

namespace
{
// Gives the caller its own counted reference. attach takes a reference over without adding one, so
// the count stays balanced when the smart pointer later releases it.
IACFUnknown* addReference(IACFUnknown* object)
{
    if (object != nullptr)
        object->AddRef();
    return object;
}
} // namespace

AAX_VCollection::AAX_VCollection(IACFUnknown* iHostObject) : mDescriptionHost(iHostObject)
{
    mHostObject.attach(addReference(iHostObject));
    if (iHostObject == nullptr)
        return;

    CACFInterfacePtr<IACFComponentFactory> factory;
    if (factory.query(iHostObject, IID_IACFComponentFactory) == ACF_OK)
    {
        void* raw = nullptr;
        // The factory hands back an already-referenced interface as a raw pointer; any failure
        // leaves mIACFCollection empty.
        if (factory->CreateComponent(AAXCompatibility_Collection, nullptr, IID_IAAXCollectionV1, &raw) ==
            ACF_OK)
            mIACFCollection.attach(static_cast<AAX_IACFCollection*>(raw));
    }
}

AAX_VCollection::~AAX_VCollection()
{
    for (AAX_VEffectDescriptor* descriptor : mEffectDescriptors)
        delete descriptor;
    mEffectDescriptors.clear();
    for (AAX_VPropertyMap* map : mPropertyMaps)
        delete map;
    mPropertyMaps.clear();
    // The remaining members go in reverse order: description services, the collection
    // interface, the host object.
}

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    auto* const descriptor = new AAX_VEffectDescriptor(mHostObject.get());
    mEffectDescriptors.insert(descriptor);
    return descriptor;
}

AAX_Result AAX_VCollection::AddEffect(const char* inEffectID, AAX_IEffectDescriptor* inEffectDescriptor)
{
    // Only descriptors of this library's own type carry the host-side object that AddEffect needs.
    // Any other implementation, like a null one, yields AAX_ERROR_NULL_OBJECT.
    auto* const descriptor = dynamic_cast<AAX_VEffectDescriptor*>(inEffectDescriptor);
    if (!mIACFCollection || descriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;
    return mIACFCollection->AddEffect(inEffectID, descriptor->GetIUnknown());
}

AAX_Result AAX_VCollection::SetManufacturerName(const char* inPackageName)
{
    return mIACFCollection ? mIACFCollection->SetManufacturerName(inPackageName) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::AddPackageName(const char* inPackageName)
{
    return mIACFCollection ? mIACFCollection->AddPackageName(inPackageName) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetPackageVersion(uint32_t inVersion)
{
    return mIACFCollection ? mIACFCollection->SetPackageVersion(inVersion) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VCollection::NewPropertyMap()
{
    AAX_VPropertyMap* const map = AAX_VPropertyMap::Create(mHostObject.get());
    // A failed creation returns null without recording anything.
    if (map != nullptr)
        mPropertyMaps.insert(map);
    return map;
}

AAX_Result AAX_VCollection::SetProperties(AAX_IPropertyMap* inProperties)
{
    if (!mIACFCollection)
        return AAX_ERROR_NULL_OBJECT;
    // A null map is passed on to the host as a null interface.
    return mIACFCollection->SetProperties(inProperties != nullptr ? inProperties->GetIUnknown() : nullptr);
}

// Returns null when the host offers no description-host services, so callers must check before
// use.
AAX_IDescriptionHost* AAX_VCollection::DescriptionHost()
{
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

const AAX_IDescriptionHost* AAX_VCollection::DescriptionHost() const
{
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

IACFDefinition* AAX_VCollection::HostDefinition() const
{
    return mDescriptionHost.HostDefinition();
}
