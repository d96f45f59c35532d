#pragma once

#include "AAX_Enums.h"
#include "AAX_IACFDescriptionHost.h"
#include "FakeUnknown.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace aaxhost
{
// Which stem formats the stand-in host says it supports, through its description services.
struct StemFormatSupport
{
    AAX_ESupportLevel level = AAX_eSupportLevel_ByProperty;
    // Stem format and its support level (AAX_eSupportLevel_Supported, ...).
    std::vector<std::pair<int32_t, int32_t>> formats;
};

// The stand-in host's description services: it answers the stem-format feature only.
class HostDescriptionHost final : public AAX_IACFDescriptionHost, public FakeUnknown
{
public:
    explicit HostDescriptionHost(StemFormatSupport support);

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFDescriptionHost*>(this); }

    AAX_Result AcquireFeatureProperties(const AAX_Feature_UID& inFeatureID,
                                        IACFUnknown** outFeatureInfo) override;

private:
    ~HostDescriptionHost() override;

    StemFormatSupport mSupport;
};
} // namespace aaxhost
