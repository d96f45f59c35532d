/*
 * Declares the host's property map. A plug-in fills it with description properties, and the host
 * reads them later through the shared record. Plain and pointer properties both land in the
 * PropertyRecord, and every interface version the map offers reads and writes the same data. The
 * private destructor keeps code outside the class from deleting it directly.
 */
#pragma once

#include "AAX_IACFPropertyMap_V3.h"
#include "Description.h"
#include "FakeUnknown.h"

#include <memory>

namespace aaxhost
{
// A property map as the stand-in host makes it: all three versions, recording every value.
class HostPropertyMap final : public AAX_IACFPropertyMap_V3, public FakeUnknown
{
public:
    // The interface versions it offers (1 to 3).
    explicit HostPropertyMap(const Versions& versions = {1, 2, 3});

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFPropertyMap*>(this); }
    // Returns a copy of the shared pointer, so the recorded properties outlive the map object
    // itself.
    std::shared_ptr<PropertyRecord> record() const { return mRecord; }

    AAX_CBoolean GetProperty(AAX_EProperty inProperty, AAX_CPropertyValue* outValue) override;
    AAX_Result AddProperty(AAX_EProperty inProperty, AAX_CPropertyValue inValue) override;
    AAX_Result RemoveProperty(AAX_EProperty inProperty) override;
    AAX_Result AddPropertyWithIDArray(AAX_EProperty inProperty, const AAX_SPlugInIdentifierTriad* inPluginIDs,
                                      uint32_t inNumPluginIDs) override;
    AAX_CBoolean GetPropertyWithIDArray(AAX_EProperty inProperty,
                                        const AAX_SPlugInIdentifierTriad** outPluginIDs,
                                        uint32_t* outNumPluginIDs) override;
    AAX_CBoolean GetPointerProperty(AAX_EProperty inProperty, const void** outValue) override;
    AAX_Result AddPointerProperty(AAX_EProperty inProperty, const void* inValue) override;

private:
    ~HostPropertyMap() override;

    // Made at construction and never replaced, so it is never null.
    std::shared_ptr<PropertyRecord> mRecord;
};
} // namespace aaxhost
