#pragma once

#include "AAX_IACFFeatureInfo.h"
#include "FakeUnknown.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace aaxhost
{
// What the stand-in host says about one of its features: a support level and, per property,
// a level of its own (for stem formats: the format and whether it is supported).
class HostFeatureInfo final : public AAX_IACFFeatureInfo, public FakeUnknown
{
public:
    HostFeatureInfo(AAX_ESupportLevel level, std::vector<std::pair<int32_t, int32_t>> properties);

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFFeatureInfo*>(this); }

    AAX_Result SupportLevel(AAX_ESupportLevel& oSupportLevel) override;
    // A new map with the properties; the caller holds its one reference.
    AAX_Result AcquireProperties(IACFUnknown** outProperties) override;

private:
    ~HostFeatureInfo() override;

    AAX_ESupportLevel mLevel;
    std::vector<std::pair<int32_t, int32_t>> mProperties;
};
} // namespace aaxhost
