/*
 * Reports one host feature: a fixed support level, plus a property map that is rebuilt from the
 * stored pairs on each AcquireProperties call, so no two callers share a map.
 */
#include "HostFeatureInfo.h"

#include "AAX_UIDs.h"
#include "HostPropertyMap.h"

namespace aaxhost
{
HostFeatureInfo::HostFeatureInfo(AAX_ESupportLevel level, std::vector<std::pair<int32_t, int32_t>> properties)
    : mLevel(level), mProperties(std::move(properties))
{
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFFeatureInfo*>(this));
    offerSelf(IID_IAAXFeatureInfoV1, static_cast<AAX_IACFFeatureInfo*>(this));
}

HostFeatureInfo::~HostFeatureInfo() = default;

AAX_Result HostFeatureInfo::SupportLevel(AAX_ESupportLevel& oSupportLevel)
{
    oSupportLevel = mLevel;
    return AAX_SUCCESS;
}

AAX_Result HostFeatureInfo::AcquireProperties(IACFUnknown** outProperties)
{
    if (outProperties == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // Made with the default versions, so it offers all three map interfaces.
    auto* map = new HostPropertyMap();
    // Each pair becomes one property. A key listed twice keeps its last value, because AddProperty
    // replaces an existing entry.
    for (const auto& [property, value] : mProperties)
        map->AddProperty(static_cast<AAX_EProperty>(property), value);
    *outProperties = map->unknown();
    return AAX_SUCCESS;
}
} // namespace aaxhost
