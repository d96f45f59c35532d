/*
 * The host's component descriptor in its oldest form, one call per field of the processing context
 * and per process procedure. Declaration order fixes each call's slot, so later additions such as
 * temporary data and map-driven procedures arrive in derived versions rather than here. No
 * argument has a default value; defaults exist only on the module-side descriptor.
 */
#pragma once

#include "AAX.h"
#include "AAX_Callbacks.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

// Host side, first version of a component descriptor. Property maps are passed as their host
// interfaces.
class AAX_IACFComponentDescriptor : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddReservedField(AAX_CFieldIndex inFieldIndex, uint32_t inFieldType) = 0;
    virtual AAX_Result AddAudioIn(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddAudioOut(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddAudioBufferLength(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddSampleRate(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddClock(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddSideChainIn(AAX_CFieldIndex inFieldIndex) = 0;
    virtual AAX_Result AddDataInPort(AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
                                     AAX_EDataInPortType inPortType) = 0;
    virtual AAX_Result AddAuxOutputStem(AAX_CFieldIndex inFieldIndex, int32_t inStemFormat,
                                        const char inNameUTF8[]) = 0;
    virtual AAX_Result AddPrivateData(AAX_CFieldIndex inFieldIndex, int32_t inDataSize,
                                      int32_t inOptions) = 0;
    virtual AAX_Result AddDmaInstance(AAX_CFieldIndex inFieldIndex, int32_t inDmaMode) = 0;
    virtual AAX_Result AddMIDINode(AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                                   const char inNodeName[], uint32_t inChannelMask) = 0;
    // The map arrives as a plain IACFUnknown rather than a module-side map, and the chosen
    // selector is written through outProcID.
    virtual AAX_Result AddProcessProc_Native(AAX_CProcessProc inProcessProc, IACFUnknown* inProperties,
                                             AAX_CInstanceInitProc inInstanceInitProc,
                                             AAX_CBackgroundProc inBackgroundProc,
                                             AAX_CSelector* outProcID) = 0;
    // This form names the procedures by file name and symbol strings instead of function pointers.
    virtual AAX_Result AddProcessProc_TI(const char inDLLFileNameUTF8[], const char inProcessProcSymbol[],
                                         IACFUnknown* inProperties, const char inInstanceInitProcSymbol[],
                                         const char inBackgroundProcSymbol[], AAX_CSelector* outProcID) = 0;
    // inMeterIDs points to inMeterCount identifiers.
    virtual AAX_Result AddMeters(AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs,
                                 uint32_t inMeterCount) = 0;

protected:
    // Protected and non-virtual, so a delete through this type does not compile and lifetime stays
    // with the IACFUnknown side.
    ~AAX_IACFComponentDescriptor() = default;
};
