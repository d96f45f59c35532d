/*
 * A transport fake that pairs the AAX transport interface, up to its third version, with
 * FakeUnknown's reference counting and query answering. AAXHOST_FAKE_UNKNOWN sends QueryInterface,
 * AddRef and Release to that base. A test creates the fake holding one reference, passes it on
 * through unknown(), reads the calls back from `log` and sets `answer` to choose the result the
 * operations report.
 */
#pragma once

#include "AAX_IACFTransport_V3.h"
#include "CallLog.h"
#include "FakeUnknown.h"

namespace aaxhost
{
// The host transport; every call is logged with its arguments.
class FakeTransport final : public AAX_IACFTransport_V3, public FakeUnknown
{
public:
    // The set picks which transport interface identifiers the fake offers; by default that is
    // versions 1 to 3.
    explicit FakeTransport(const Versions& versions = {1, 2, 3});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFTransport*>(this); }

    AAX_Result GetCurrentTempo(double* oTempo) override;
    AAX_Result GetCurrentMeter(int32_t* oNumerator, int32_t* oDenominator) override;
    AAX_Result IsTransportPlaying(bool* oIsPlaying) override;
    AAX_Result GetCurrentTickPosition(int64_t* oTickPosition) override;
    AAX_Result GetCurrentLoopPosition(bool* oLooping, int64_t* oLoopStartTick,
                                      int64_t* oLoopEndTick) override;
    AAX_Result GetCurrentNativeSampleLocation(int64_t* oSampleLocation) override;
    AAX_Result GetCustomTickPosition(int64_t* oTickPosition, int64_t iSampleLocation) override;
    AAX_Result GetBarBeatPosition(int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                  int64_t iSampleLocation) override;
    AAX_Result GetTicksPerQuarter(uint32_t* oTicks) override;
    AAX_Result GetCurrentTicksPerBeat(uint32_t* oTicks) override;
    AAX_Result GetTimelineSelectionStartPosition(int64_t* oSampleLocation) override;
    AAX_Result GetTimeCodeInfo(AAX_EFrameRate* oFrameRate, int32_t* oOffset) override;
    AAX_Result GetFeetFramesInfo(AAX_EFeetFramesRate* oFeetFramesRate, int64_t* oOffset) override;
    AAX_Result IsMetronomeEnabled(int32_t* oIsEnabled) override;
    AAX_Result GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset) override;

    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;

private:
    // The destructor is private, so the fake can only be ended by its last Release, which deletes
    // it through FakeUnknown's virtual destructor. Creating it on the stack or deleting it
    // directly does not compile.
    ~FakeTransport() override;
};
} // namespace aaxhost
