#pragma once

#include "AAX_IACFCollection.h"
#include "AAX_ICollection.h"
#include "AAX_VDescriptionHost.h"
#include "CACFInterfacePtr.h"

#include <set>

class AAX_VEffectDescriptor;
class AAX_VPropertyMap;

// Proxy over the host's collection: what the whole module registers. It lives for one
// registration and owns every descriptor and property map it makes.
class AAX_VCollection final : public AAX_ICollection
{
public:
    // Keeps a reference to the host object. Without the host's component factory every
    // forwarding operation answers AAX_ERROR_NULL_OBJECT; a factory that is offered but turns out
    // null throws ACF_E_POINTER.
    explicit AAX_VCollection(IACFUnknown* iHostObject);
    ~AAX_VCollection() override;

    AAX_VCollection(const AAX_VCollection&) = delete;
    AAX_VCollection& operator=(const AAX_VCollection&) = delete;

    AAX_IEffectDescriptor* NewDescriptor() override;
    // A null descriptor, or one this collection did not make, answers AAX_ERROR_NULL_OBJECT.
    AAX_Result AddEffect(const char* inEffectID, AAX_IEffectDescriptor* inEffectDescriptor) override;
    AAX_Result SetManufacturerName(const char* inPackageName) override;
    AAX_Result AddPackageName(const char* inPackageName) override;
    AAX_Result SetPackageVersion(uint32_t inVersion) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties(AAX_IPropertyMap* inProperties) override;
    AAX_IDescriptionHost* DescriptionHost() override;
    const AAX_IDescriptionHost* DescriptionHost() const override;
    IACFDefinition* HostDefinition() const override;

    // The host's collection interface; without an added reference, may be null.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFCollection.get(); }

private:
    CACFInterfacePtr<IACFUnknown> mHostObject;
    CACFInterfacePtr<AAX_IACFCollection> mIACFCollection;
    AAX_VDescriptionHost mDescriptionHost;
    std::set<AAX_VEffectDescriptor*> mEffectDescriptors;
    std::set<AAX_VPropertyMap*> mPropertyMaps;
};
