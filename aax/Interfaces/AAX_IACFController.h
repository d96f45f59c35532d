/*
 * The controller the host hands a plug-in instance, in its first form: queries write through out
 * pointers, every call reports a result code, and later additions come in derived versions.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

// Declared only; strings pass through pointers here, so the full type is not needed.
class AAX_IString;

// Host side, first version of the controller.
class AAX_IACFController : public IACFUnknown
{
public:
    virtual AAX_Result GetEffectID(AAX_IString* oEffectID) = 0;
    virtual AAX_Result GetSampleRate(AAX_CSampleRate* oSampleRate) = 0;
    virtual AAX_Result GetInputStemFormat(AAX_EStemFormat* oStemFormat) = 0;
    virtual AAX_Result GetOutputStemFormat(AAX_EStemFormat* oStemFormat) = 0;
    virtual AAX_Result GetSignalLatency(int32_t* oSamples) = 0;
    virtual AAX_Result GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue) = 0;
    virtual AAX_Result GetTODLocation(AAX_CTimeOfDay* oLocation) = 0;
    virtual AAX_Result SetSignalLatency(int32_t iSamples) = 0;
    // iWhichCycleCounts and iValues are parallel arrays of iNumValues entries, each property
    // paired with the value at the same index.
    virtual AAX_Result SetCycleCount(AAX_EProperty* iWhichCycleCounts, AAX_CPropertyValue* iValues,
                                     int32_t iNumValues) = 0;
    // Sends iPayloadSize bytes starting at iPayload to the field at iFieldIndex.
    virtual AAX_Result PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload,
                                  uint32_t iPayloadSize) = 0;
    virtual AAX_Result GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue) = 0;
    virtual AAX_Result GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue) = 0;
    virtual AAX_Result ClearMeterPeakValue(AAX_CTypeID iMeterID) = 0;
    virtual AAX_Result GetMeterCount(uint32_t* oMeterCount) = 0;
    virtual AAX_Result GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket) = 0;
    virtual AAX_Result GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped) = 0;
    virtual AAX_Result ClearMeterClipped(AAX_CTypeID iMeterID) = 0;

protected:
    ~AAX_IACFController() = default;
};
