/*
 * Declares a read-only transport proxy: every operation is const and writes its answer through
 * out-pointers. It covers tempo, meter, play state, tick, sample and loop positions, bar/beat
 * conversion, time code and feet/frames offsets, and the metronome state. Three version holders
 * own the host's references and release them when the proxy is destroyed.
 */
#pragma once

#include "AAX_IACFTransport_V3.h"
#include "AAX_ITransport.h"
#include "CACFInterfacePtr.h"

// Transport proxy over the host's transport versions. Operations of a version the host lacks
// answer AAX_ERROR_NULL_OBJECT (first version) or AAX_ERROR_UNIMPLEMENTED (later versions).
class AAX_VTransport final : public AAX_ITransport
{
public:
    explicit AAX_VTransport(IACFUnknown* hostObject);
    ~AAX_VTransport() override;

    AAX_VTransport(const AAX_VTransport&) = delete;
    AAX_VTransport& operator=(const AAX_VTransport&) = delete;

    AAX_Result GetCurrentTempo(double* oTempo) const override;
    AAX_Result GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator) const override;
    AAX_Result IsTransportPlaying(bool* oIsPlaying) const override;
    AAX_Result GetCurrentTickPosition(int64_t* oTickPosition) const override;
    AAX_Result GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                      int64_t* oLoopEndTick) const override;
    AAX_Result GetCurrentNativeSampleLocation(int64_t* oSampleLocation) const override;
    // Converts iSampleLocation into a tick position, unlike GetCurrentTickPosition, which reports
    // the current position.
    AAX_Result GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation) const override;
    // Bars, beats and display ticks are all derived from the same given iSampleLocation.
    AAX_Result GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                  int64_t iSampleLocation) const override;
    AAX_Result GetTicksPerQuarter(uint32_t* oTicks) const override;
    AAX_Result GetCurrentTicksPerBeat(uint32_t* oTicks) const override;
    AAX_Result GetTimelineSelectionStartPosition(int64_t* oSampleLocation) const override;
    AAX_Result GetTimeCodeInfo(AAX_EFrameRate* oFrameRate, int32_t* oOffset) const override;
    AAX_Result GetFeetFramesInfo(AAX_EFeetFramesRate* oFeetFramesRate, int64_t* oOffset) const override;
    AAX_Result IsMetronomeEnabled(int32_t* oIsEnabled) const override;
    // The HD variant reports its offset as 64 bits, where GetTimeCodeInfo uses 32.
    AAX_Result GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset) const override;

private:
    // Each holder may be empty on its own, and -> on an empty one throws ACF_E_POINTER, so
    // operations must test the matching holder first.
    CACFInterfacePtr<AAX_IACFTransport> mV1;
    CACFInterfacePtr<AAX_IACFTransport_V2> mV2;
    CACFInterfacePtr<AAX_IACFTransport_V3> mV3;
};
