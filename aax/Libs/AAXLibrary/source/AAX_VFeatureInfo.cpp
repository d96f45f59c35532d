/*
 * Wraps the host's feature information object for one feature ID, forwarding support-level queries
 * and handing out the feature's properties as a new property map proxy.
 */
#include "AAX_VFeatureInfo.h"

#include "AAX_VPropertyMap.h"

AAX_VFeatureInfo::AAX_VFeatureInfo(const AAX_Feature_UID& iFeatureID, IACFUnknown* iFeatureInfoObject)
    : mFeatureID(iFeatureID)
{
    if (iFeatureInfoObject != nullptr)
        mIACFFeatureInfo.query(iFeatureInfoObject, IID_IAAXFeatureInfoV1);
}

AAX_VFeatureInfo::~AAX_VFeatureInfo() = default;

AAX_Result AAX_VFeatureInfo::SupportLevel(AAX_ESupportLevel& oSupportLevel) const
{
    return mIACFFeatureInfo ? mIACFFeatureInfo->SupportLevel(oSupportLevel) : AAX_ERROR_NULL_OBJECT;
}

const AAX_IPropertyMap* AAX_VFeatureInfo::AcquireProperties() const
{
    if (!mIACFFeatureInfo)
        return nullptr;

    IACFUnknown* properties = nullptr;
    const AAX_Result result = mIACFFeatureInfo->AcquireProperties(&properties);
    const AAX_IPropertyMap* map = nullptr;
    // Each successful call makes a new map through Acquire and hands it to the caller; a failed
    // host call or a null answer gives null.
    if (result == AAX_SUCCESS && properties != nullptr)
        map = AAX_VPropertyMap::Acquire(properties);
    // The proxy holds its own references; the one the host handed out is given back.
    if (properties != nullptr)
        properties->Release();
    return map;
}
