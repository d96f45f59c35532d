/*
 * Forwards transport queries (tempo, meter, play state, tick, sample and loop positions, timecode
 * and metronome state) to the host's transport interfaces, each looked up on the host object.
 * Calls of the first version return AAX_ERROR_NULL_OBJECT when it is missing. Calls of the second
 * and third versions return AAX_ERROR_UNIMPLEMENTED instead, so the two cases give different
 * codes. Output pointers go to the host unchecked, and nothing is written when the interface is
 * absent.
 */
#include "AAX_VTransport.h"

#include "AAX_UIDs.h"

AAX_VTransport::AAX_VTransport(IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return;
    mV1.query(hostObject, IID_IAAXTransportV1);
    mV2.query(hostObject, IID_IAAXTransportV2);
    // A null host leaves all three empty; a version the host lacks stays empty on its own without
    // affecting the others.
    mV3.query(hostObject, IID_IAAXTransportV3);
}

AAX_VTransport::~AAX_VTransport() = default;

AAX_Result AAX_VTransport::GetCurrentTempo(double* oTempo) const
{
    return mV1 ? mV1->GetCurrentTempo(oTempo) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator) const
{
    return mV1 ? mV1->GetCurrentMeter(oNumerator, oDenominator) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::IsTransportPlaying(bool* oIsPlaying) const
{
    return mV1 ? mV1->IsTransportPlaying(oIsPlaying) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTickPosition(int64_t* oTickPosition) const
{
    return mV1 ? mV1->GetCurrentTickPosition(oTickPosition) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                                  int64_t* oLoopEndTick) const
{
    return mV1 ? mV1->GetCurrentLoopPosition(oLooping, oLoopStartTick, oLoopEndTick) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation(int64_t* oSampleLocation) const
{
    return mV1 ? mV1->GetCurrentNativeSampleLocation(oSampleLocation) : AAX_ERROR_NULL_OBJECT;
}

// Unlike GetCurrentTickPosition, passes a sample location chosen by the caller to the host along
// with the output.
AAX_Result AAX_VTransport::GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation) const
{
    return mV1 ? mV1->GetCustomTickPosition(oTickPosition, iSampleLocation) : AAX_ERROR_NULL_OBJECT;
}

// Bars, beats and display ticks come back through three separate outputs for the one sample
// location given.
AAX_Result AAX_VTransport::GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                              int64_t iSampleLocation) const
{
    return mV1 ? mV1->GetBarBeatPosition(oBars, oBeats, oDisplayTicks, iSampleLocation)
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTicksPerQuarter(uint32_t* oTicks) const
{
    return mV1 ? mV1->GetTicksPerQuarter(oTicks) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTicksPerBeat(uint32_t* oTicks) const
{
    return mV1 ? mV1->GetCurrentTicksPerBeat(oTicks) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition(int64_t* oSampleLocation) const
{
    return mV2 ? mV2->GetTimelineSelectionStartPosition(oSampleLocation) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetTimeCodeInfo(AAX_EFrameRate* oFrameRate, int32_t* oOffset) const
{
    return mV2 ? mV2->GetTimeCodeInfo(oFrameRate, oOffset) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetFeetFramesInfo(AAX_EFeetFramesRate* oFeetFramesRate, int64_t* oOffset) const
{
    return mV2 ? mV2->GetFeetFramesInfo(oFeetFramesRate, oOffset) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::IsMetronomeEnabled(int32_t* oIsEnabled) const
{
    return mV2 ? mV2->IsMetronomeEnabled(oIsEnabled) : AAX_ERROR_UNIMPLEMENTED;
}

// Only hosts offering the third version answer this; the HD frame rate uses the same
// AAX_EFrameRate type as GetTimeCodeInfo.
AAX_Result AAX_VTransport::GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset) const
{
    return mV3 ? mV3->GetHDTimeCodeInfo(oHDFrameRate, oHDOffset) : AAX_ERROR_UNIMPLEMENTED;
}
