/*
 * Declares the host-side effect descriptor that a plug-in fills while describing itself. It
 * answers for the unknown interface and versions 1 and 2 of the effect descriptor interface. What
 * the plug-in adds goes to a shared EffectRecord, which the host can keep reading through record()
 * after the descriptor is released. The private destructor keeps code outside the class from
 * deleting it directly.
 */
#pragma once

#include "AAX_IACFEffectDescriptor_V2.h"
#include "Description.h"
#include "FakeUnknown.h"

#include <memory>

namespace aaxhost
{
// An effect descriptor as the stand-in host makes it, recording names, categories, factory
// procedures, meters and the components added to it.
class HostEffectDescriptor final : public AAX_IACFEffectDescriptor_V2, public FakeUnknown
{
public:
    HostEffectDescriptor();

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFEffectDescriptor*>(this); }
    // Returns a copy of the shared pointer, so the record stays valid for as long as the caller
    // holds it, even after the descriptor itself is gone.
    std::shared_ptr<EffectRecord> record() const { return mRecord; }

    AAX_Result AddComponent(IACFUnknown* inComponentDescriptor) override;
    AAX_Result AddName(const char* inPlugInName) override;
    AAX_Result AddCategory(uint32_t inCategory) override;
    AAX_Result AddCategoryBypassParameter(uint32_t inCategory, AAX_CParamID inParamID) override;
    AAX_Result AddProcPtr(void* inProcPtr, AAX_CProcPtrID inProcID) override;
    AAX_Result SetProperties(IACFUnknown* inProperties) override;
    AAX_Result AddResourceInfo(AAX_EResourceType inResourceType, const char* inInfo) override;
    AAX_Result AddMeterDescription(AAX_CTypeID inMeterID, const char* inMeterName,
                                   IACFUnknown* inProperties) override;
    AAX_Result AddControlMIDINode(AAX_CTypeID inNodeID, AAX_EMIDINodeType inNodeType, const char* inNodeName,
                                  uint32_t inChannelMask) override;

private:
    ~HostEffectDescriptor() override;

    // Made at construction and never replaced, so it is never null.
    std::shared_ptr<EffectRecord> mRecord;
};
} // namespace aaxhost
