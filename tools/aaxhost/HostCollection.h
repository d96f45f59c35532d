#pragma once

#include "AAX_IACFCollection.h"
#include "Description.h"
#include "FakeUnknown.h"

#include <memory>

namespace aaxhost
{
// The collection a module describes itself into, recording everything it is told. It also
// stands for the plug-in definition that registration hands back, unless told to refuse it.
class HostCollection final : public AAX_IACFCollection, public FakeUnknown
{
public:
    HostCollection(std::shared_ptr<Description> description, bool offersDefinition);

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFCollection*>(this); }

    AAX_Result HostReserved3() override;
    AAX_Result HostReserved4() override;
    AAX_Result HostReserved5() override;
    AAX_Result HostReserved6() override;
    AAX_Result AddEffect(const char* inEffectID, IACFUnknown* inEffectDescriptor) override;
    AAX_Result SetManufacturerName(const char* inPackageName) override;
    AAX_Result AddPackageName(const char* inPackageName) override;
    AAX_Result SetPackageVersion(uint32_t inVersion) override;
    AAX_Result SetProperties(IACFUnknown* inProperties) override;

private:
    ~HostCollection() override;

    std::shared_ptr<Description> mDescription;
};
} // namespace aaxhost
