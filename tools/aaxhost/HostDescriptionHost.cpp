/*
 * Answers a plug-in's questions about the host's features. Only the stem-format feature is known,
 * and each request for it gets a new HostFeatureInfo built from the support level and format list
 * given at construction.
 */
#include "HostDescriptionHost.h"

#include "AAX_UIDs.h"
#include "HostFeatureInfo.h"

namespace aaxhost
{
HostDescriptionHost::HostDescriptionHost(StemFormatSupport support) : mSupport(std::move(support))
{
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFDescriptionHost*>(this));
    offerSelf(IID_IAAXDescriptionHostV1, static_cast<AAX_IACFDescriptionHost*>(this));
}

HostDescriptionHost::~HostDescriptionHost() = default;

AAX_Result HostDescriptionHost::AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID,
                                                         IACFUnknown** outFeatureInfo)
{
    if (outFeatureInfo == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *outFeatureInfo = nullptr;
    if (inFeatureID != AAXATTR_ClientFeature_StemFormat)
        return AAX_ERROR_UNIMPLEMENTED;
    *outFeatureInfo = (new HostFeatureInfo(mSupport.level, mSupport.formats))->unknown();
    return AAX_SUCCESS;
}
} // namespace aaxhost
