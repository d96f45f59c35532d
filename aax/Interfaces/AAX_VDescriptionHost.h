#pragma once

#include "AAX_IACFDescriptionHost.h"
#include "AAX_IDescriptionHost.h"
#include "CACFInterfacePtr.h"
#include "IACFDefinition.h"

// Proxy over the host's description services and its definition of itself.
class AAX_VDescriptionHost final : public AAX_IDescriptionHost
{
public:
    // A null host object gives a proxy without interfaces.
    explicit AAX_VDescriptionHost(IACFUnknown* iHostObject);
    ~AAX_VDescriptionHost() override;

    AAX_VDescriptionHost(const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator=(const AAX_VDescriptionHost&) = delete;

    // The caller deletes the result.
    const AAX_IFeatureInfo* AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID) const override;

    bool Supported() const noexcept { return static_cast<bool>(mIACFDescriptionHost); }
    // Without an added reference; may be null.
    IACFDefinition* HostDefinition() const noexcept { return mIACFDefinition.get(); }

private:
    CACFInterfacePtr<AAX_IACFDescriptionHost> mIACFDescriptionHost;
    CACFInterfacePtr<IACFDefinition> mIACFDefinition;
};
