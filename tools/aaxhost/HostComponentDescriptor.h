/*
 * Declares the component descriptor the host hands a plug-in while the plug-in describes an
 * effect: every Add call becomes an entry in a ComponentRecord, which can outlive the descriptor
 * through record(). The class implements the version 3 interface, which builds on the earlier
 * ones, and the constructor decides which versions a query can reach. The destructor is private,
 * so an instance cannot live on the stack or be deleted directly from outside the class.
 */
#pragma once

#include "AAX_IACFComponentDescriptor_V3.h"
#include "Description.h"
#include "FakeUnknown.h"

#include <memory>

namespace aaxhost
{
// A component descriptor as the stand-in host makes it, recording the processing context's
// fields and the process procedures.
class HostComponentDescriptor final : public AAX_IACFComponentDescriptor_V3, public FakeUnknown
{
public:
    // The interface versions it offers (1 to 3).
    explicit HostComponentDescriptor(const Versions& versions = {1, 2, 3});

    AAXHOST_FAKE_UNKNOWN()

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFComponentDescriptor*>(this); }
    // The caller shares the record, so the layout survives the descriptor's release.
    std::shared_ptr<ComponentRecord> record() const { return mRecord; }

    AAX_Result Clear() override;
    AAX_Result AddReservedField(AAX_CFieldIndex inFieldIndex, uint32_t inFieldType) override;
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
    AAX_Result AddDmaInstance(AAX_CFieldIndex inFieldIndex, int32_t inDmaMode) override;
    AAX_Result AddMIDINode(AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                           const char inNodeName[], uint32_t inChannelMask) override;
    // The selector written out is the procedure's position in the list, counted from 1.
    AAX_Result AddProcessProc_Native(AAX_CProcessProc inProcessProc, IACFUnknown* inProperties,
                                     AAX_CInstanceInitProc inInstanceInitProc,
                                     AAX_CBackgroundProc inBackgroundProc, AAX_CSelector* outProcID) override;
    AAX_Result AddProcessProc_TI(const char inDLLFileNameUTF8[], const char inProcessProcSymbol[],
                                 IACFUnknown* inProperties, const char inInstanceInitProcSymbol[],
                                 const char inBackgroundProcSymbol[], AAX_CSelector* outProcID) override;
    AAX_Result AddMeters(AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs,
                         uint32_t inMeterCount) override;
    AAX_Result AddTemporaryData(AAX_CFieldIndex inFieldIndex, uint32_t inDataElementSize) override;
    // Reads the native procedure from the property map and writes the selector followed by 0 when
    // the list holds at least two entries.
    AAX_Result AddProcessProc(IACFUnknown* inProperties, AAX_CSelector* outProcIDs,
                              int32_t inProcIDsSize) override;

private:
    ~HostComponentDescriptor() override;

    // The defaults leave size and option 0 and store an empty name.
    AAX_Result addField(FieldRecord::Kind kind, AAX_CFieldIndex index, int64_t size = 0, int32_t option = 0,
                        const char* name = nullptr);

    // Created in the constructor, so it is never null.
    std::shared_ptr<ComponentRecord> mRecord;
};
} // namespace aaxhost
