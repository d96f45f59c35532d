/*
 * Host transport state read by the plug-in: tempo, meter, play and loop state, and positions in
 * ticks and samples, every value written through an out pointer.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side, first version of the transport.
class AAX_IACFTransport : public IACFUnknown
{
public:
    virtual AAX_Result GetCurrentTempo(double* oTempo) = 0;
    virtual AAX_Result GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator) = 0;
    virtual AAX_Result IsTransportPlaying(bool* oIsPlaying) = 0;
    virtual AAX_Result GetCurrentTickPosition(int64_t* oTickPosition) = 0;
    virtual AAX_Result GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                              int64_t* oLoopEndTick) = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation(int64_t* oSampleLocation) = 0;
    // The output comes first and the sample location to convert second, unlike the usual
    // input-then-output order.
    virtual AAX_Result GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation) = 0;
    // Same order here: three outputs, then the sample location they describe.
    virtual AAX_Result GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                          int64_t iSampleLocation) = 0;
    virtual AAX_Result GetTicksPerQuarter(uint32_t* oTicks) = 0;
    virtual AAX_Result GetCurrentTicksPerBeat(uint32_t* oTicks) = 0;

protected:
    ~AAX_IACFTransport() = default;
};
