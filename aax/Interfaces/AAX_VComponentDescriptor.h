#pragma once

#include "AAX_IACFComponentDescriptor_V3.h"
#include "AAX_IComponentDescriptor.h"
#include "CACFInterfacePtr.h"

#include <set>

class AAX_VPropertyMap;

// Proxy over one host component descriptor: the processing context's fields and the process
// procedures. It owns the property maps it makes and deletes them with itself.
class AAX_VComponentDescriptor final : public AAX_IComponentDescriptor
{
public:
    // Made through the host object's component factory; without one every forwarding operation
    // answers AAX_ERROR_NULL_OBJECT.
    explicit AAX_VComponentDescriptor(IACFUnknown* iHostObject);
    ~AAX_VComponentDescriptor() override;

    AAX_VComponentDescriptor(const AAX_VComponentDescriptor&) = delete;
    AAX_VComponentDescriptor& operator=(const AAX_VComponentDescriptor&) = delete;

    AAX_Result Clear() override;
    AAX_Result AddAudioIn(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddAudioOut(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddAudioBufferLength(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddSampleRate(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddClock(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddSideChainIn(AAX_CFieldIndex inFieldIndex) override;
    AAX_Result AddDataInPort(AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
                             AAX_EDataInPortType inPortType) override;
    AAX_Result AddAuxOutputStem(AAX_CFieldIndex inFieldIndex, int32_t inStemFormat,
                                const char inNameUTF8[]) override;
    AAX_Result AddPrivateData(AAX_CFieldIndex inFieldIndex, int32_t inDataSize, int32_t inOptions) override;
    AAX_Result AddTemporaryData(AAX_CFieldIndex inFieldIndex, uint32_t inDataElementSize) override;
    AAX_Result AddDmaInstance(AAX_CFieldIndex inFieldIndex, int32_t inDmaMode) override;
    AAX_Result AddMeters(AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs,
                         uint32_t inMeterCount) override;
    AAX_Result AddMIDINode(AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                           const char inNodeName[], uint32_t inChannelMask) override;
    AAX_Result AddReservedField(AAX_CFieldIndex inFieldIndex, uint32_t inFieldType) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_IPropertyMap* DuplicatePropertyMap(AAX_IPropertyMap* inPropertyMap) override;
    using AAX_IComponentDescriptor::AddProcessProc_Native;
    AAX_Result AddProcessProc_Native(AAX_CProcessProc inProcessProc, AAX_IPropertyMap* inProperties,
                                     AAX_CInstanceInitProc inInstanceInitProc,
                                     AAX_CBackgroundProc inBackgroundProc, AAX_CSelector* outProcID) override;
    AAX_Result AddProcessProc_TI(const char inDLLFileNameUTF8[], const char inProcessProcSymbol[],
                                 AAX_IPropertyMap* inProperties, const char inInstanceInitProcSymbol[],
                                 const char inBackgroundProcSymbol[], AAX_CSelector* outProcID) override;
    AAX_Result AddProcessProc(AAX_IPropertyMap* inProperties, AAX_CSelector* outProcIDs,
                              int32_t inProcIDsSize) override;

    // The host's first version, as the effect descriptor passes it on; without an added
    // reference, may be null.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFComponentDescriptor.get(); }

private:
    // For hosts without the third version: registers the procedures the map names one by one.
    AAX_Result ManuallyAddProcessProcs(AAX_IPropertyMap& inProperties, AAX_CSelector* outProcIDs,
                                       int32_t inProcIDsSize);

    CACFInterfacePtr<IACFUnknown> mHostObject;
    CACFInterfacePtr<AAX_IACFComponentDescriptor> mIACFComponentDescriptor;
    CACFInterfacePtr<AAX_IACFComponentDescriptor_V2> mIACFComponentDescriptorV2;
    CACFInterfacePtr<AAX_IACFComponentDescriptor_V3> mIACFComponentDescriptorV3;
    std::set<AAX_VPropertyMap*> mPropertyMaps;
};
