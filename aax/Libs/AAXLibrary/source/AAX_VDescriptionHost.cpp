#include "AAX_VDescriptionHost.h"

#include "AAX_VFeatureInfo.h"

AAX_VDescriptionHost::AAX_VDescriptionHost(IACFUnknown* iHostObject)
{
    if (iHostObject == nullptr)
        return;
    mIACFDescriptionHost.query(iHostObject, IID_IAAXDescriptionHostV1);
    mIACFDefinition.query(iHostObject, IID_IACFDefinition);
}

// Members release in reverse order: the host definition, then the description services.
AAX_VDescriptionHost::~AAX_VDescriptionHost() = default;

const AAX_IFeatureInfo*
AAX_VDescriptionHost::AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID) const
{
    if (!mIACFDescriptionHost)
        return nullptr;

    IACFUnknown* featureObject = nullptr;
    const AAX_Result result = mIACFDescriptionHost->AcquireFeatureProperties(inFeatureID, &featureObject);
    const AAX_IFeatureInfo* info = nullptr;
    if (result == AAX_SUCCESS && featureObject != nullptr)
        info = new AAX_VFeatureInfo(inFeatureID, featureObject);
    // The proxy holds its own reference; the one the host handed out is given back.
    if (featureObject != nullptr)
        featureObject->Release();
    return info;
}
