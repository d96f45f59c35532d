/*
 * Declares the abstract transport that plug-in code queries for tempo, meter, play state and
 * position. Each query writes through out pointers and returns an AAX_Result. Several calls
 * convert a given sample location into ticks or bars and beats.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// The host's transport as the plug-in code sees it. Positions are in samples or in ticks
// (960000 per quarter note).
class AAX_ITransport
{
public:
    // Virtual, so deleting through this base runs the derived destructor.
    virtual ~AAX_ITransport() = default;

    virtual AAX_Result GetCurrentTempo(double* oTempo) const = 0;
    virtual AAX_Result GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator) const = 0;
    virtual AAX_Result IsTransportPlaying(bool* oIsPlaying) const = 0;
    // Reports the current position in ticks.
    virtual AAX_Result GetCurrentTickPosition(int64_t* oTickPosition) const = 0;
    virtual AAX_Result GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                              int64_t* oLoopEndTick) const = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation(int64_t* oSampleLocation) const = 0;
    // Converts the given iSampleLocation to ticks, instead of using the current position.
    virtual AAX_Result GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation) const = 0;
    // Reports bars, beats and display ticks for a given sample location.
    virtual AAX_Result GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                          int64_t iSampleLocation) const = 0;
    virtual AAX_Result GetTicksPerQuarter(uint32_t* oTicks) const = 0;
    // Reported separately from ticks per quarter, since a beat need not be a quarter note.
    virtual AAX_Result GetCurrentTicksPerBeat(uint32_t* oTicks) const = 0;
    virtual AAX_Result GetTimelineSelectionStartPosition(int64_t* oSampleLocation) const = 0;
    virtual AAX_Result GetTimeCodeInfo(AAX_EFrameRate* oFrameRate, int32_t* oOffset) const = 0;
    virtual AAX_Result GetFeetFramesInfo(AAX_EFeetFramesRate* oFeetFramesRate, int64_t* oOffset) const = 0;
    // The metronome state comes back as an int32_t rather than a bool.
    virtual AAX_Result IsMetronomeEnabled(int32_t* oIsEnabled) const = 0;
    virtual AAX_Result GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset) const = 0;
};
