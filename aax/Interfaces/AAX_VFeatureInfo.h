#pragma once

#include "AAX_IACFFeatureInfo.h"
#include "AAX_IFeatureInfo.h"
#include "CACFInterfacePtr.h"

// Proxy over what the host says about one feature.
class AAX_VFeatureInfo final : public AAX_IFeatureInfo
{
public:
    // Queries the host's object for the feature-information interface; the object's own
    // reference stays with the caller.
    AAX_VFeatureInfo(const AAX_Feature_UID& iFeatureID, IACFUnknown* iFeatureInfoObject);
    ~AAX_VFeatureInfo() override;

    AAX_VFeatureInfo(const AAX_VFeatureInfo&) = delete;
    AAX_VFeatureInfo& operator=(const AAX_VFeatureInfo&) = delete;

    AAX_Result SupportLevel(AAX_ESupportLevel& oSupportLevel) const override;
    const AAX_IPropertyMap* AcquireProperties() const override;
    const AAX_Feature_UID& ID() const override { return mFeatureID; }

private:
    AAX_Feature_UID mFeatureID;
    CACFInterfacePtr<AAX_IACFFeatureInfo> mIACFFeatureInfo;
};
