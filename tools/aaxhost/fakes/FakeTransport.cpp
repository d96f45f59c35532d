/*
 * Implements the transport fake. The constructor offers V1 through the AAX_IACFTransport base, V2
 * through AAX_IACFTransport_V2 and V3 through AAX_IACFTransport_V3, each only when its number is
 * in the version set. Every query operation logs its output pointers as addresses and its input
 * values as numbers, then returns answer. No tempo, position, meter or time-code value is ever
 * written, so a module reading its outputs after success sees its own initial values.
 */
#include "FakeTransport.h"

#include "AAX_UIDs.h"

aaxhost::FakeTransport::FakeTransport(const Versions& versions)
{
    // IID_IACFUnknown is offered unconditionally, through the V1 base.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFTransport*>(this));
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXTransportV1, static_cast<AAX_IACFTransport*>(this));
    // Each version is checked on its own, so {1, 3} offers V1 and V3 while leaving V2 out.
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXTransportV2, static_cast<AAX_IACFTransport_V2*>(this));
    if (versions.count(3) != 0)
        offerSelf(IID_IAAXTransportV3, static_cast<AAX_IACFTransport_V3*>(this));
}

aaxhost::FakeTransport::~FakeTransport() = default;

AAX_Result aaxhost::FakeTransport::GetCurrentTempo(double* oTempo)
{
    log.add("GetCurrentTempo", oTempo);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator)
{
    log.add("GetCurrentMeter", oNumerator, oDenominator);
    return answer;
}

// bool* is logged through CallLog's pointer overload, so the entry carries an address, not true or
// false.
AAX_Result aaxhost::FakeTransport::IsTransportPlaying(bool* oIsPlaying)
{
    log.add("IsTransportPlaying", oIsPlaying);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCurrentTickPosition(int64_t* oTickPosition)
{
    log.add("GetCurrentTickPosition", oTickPosition);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                                          int64_t* oLoopEndTick)
{
    // All three outputs are logged as addresses in argument order; nothing indicates whether a
    // loop is set.
    log.add("GetCurrentLoopPosition", oLooping, oLoopStartTick, oLoopEndTick);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCurrentNativeSampleLocation(int64_t* oSampleLocation)
{
    log.add("GetCurrentNativeSampleLocation", oSampleLocation);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation)
{
    // The output comes first and the input sample location after it: GetCustomTickPosition(&t,
    // 48000) logs as GetCustomTickPosition(0x...,48000).
    log.add("GetCustomTickPosition", oTickPosition, iSampleLocation);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                                      int64_t iSampleLocation)
{
    // Three output addresses precede the one input, so the sample location is always the last
    // field of the entry.
    log.add("GetBarBeatPosition", oBars, oBeats, oDisplayTicks, iSampleLocation);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetTicksPerQuarter(uint32_t* oTicks)
{
    log.add("GetTicksPerQuarter", oTicks);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetCurrentTicksPerBeat(uint32_t* oTicks)
{
    log.add("GetCurrentTicksPerBeat", oTicks);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetTimelineSelectionStartPosition(int64_t* oSampleLocation)
{
    log.add("GetTimelineSelectionStartPosition", oSampleLocation);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetTimeCodeInfo(AAX_EFrameRate* oFrameRate, int32_t* oOffset)
{
    log.add("GetTimeCodeInfo", oFrameRate, oOffset);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetFeetFramesInfo(AAX_EFeetFramesRate* oFeetFramesRate, int64_t* oOffset)
{
    log.add("GetFeetFramesInfo", oFeetFramesRate, oOffset);
    return answer;
}

AAX_Result aaxhost::FakeTransport::IsMetronomeEnabled(int32_t* oIsEnabled)
{
    // The enable flag is an int32_t output here, logged by address and left unset.
    log.add("IsMetronomeEnabled", oIsEnabled);
    return answer;
}

AAX_Result aaxhost::FakeTransport::GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset)
{
    log.add("GetHDTimeCodeInfo", oHDFrameRate, oHDOffset);
    return answer;
}
