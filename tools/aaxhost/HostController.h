#pragma once

#include "AAX_IACFController_V3.h"
#include "FakeUnknown.h"
#include "IACFComponentFactory.h"

#include <functional>
#include <map>
#include <vector>

namespace aaxhost
{
// The controller of one plug-in instance in the stand-in host: the instance's rate and stem
// formats, the packets it posts for its processing context, and the way to the host's other
// objects (component factory, automation delegate, the instance's own effect-parameters object).
class HostController final : public AAX_IACFController_V3, public FakeUnknown
{
public:
    // Called with every packet the instance posts.
    using PacketSink = std::function<void(AAX_CFieldIndex, const void*, uint32_t)>;

    HostController(AAX_CSampleRate sampleRate, AAX_EStemFormat inputFormat, AAX_EStemFormat outputFormat);

    acfResult QueryInterface(const acfIID& iid, void** ppOut) override;
    acfUInt32 AddRef() override { return addRef(); }
    acfUInt32 Release() override { return release(); }

    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFController*>(this); }

    // Both are held for the controller's lifetime.
    void offerComponentFactory(IACFComponentFactory* factory);
    void offerAutomationDelegate(IACFUnknown* delegate);
    // Not held: the instance holds the controller, not the other way round.
    void setEffectParameters(IACFUnknown* effectParameters) noexcept { mEffectParameters = effectParameters; }
    void setPacketSink(PacketSink sink) { mPacketSink = std::move(sink); }

    int32_t latency() const noexcept { return mLatency; }
    int postedPackets() const noexcept { return mPostedPackets; }

    AAX_Result GetEffectID(AAX_IString* oEffectID) override;
    AAX_Result GetSampleRate(AAX_CSampleRate* oSampleRate) override;
    AAX_Result GetInputStemFormat(AAX_EStemFormat* oStemFormat) override;
    AAX_Result GetOutputStemFormat(AAX_EStemFormat* oStemFormat) override;
    AAX_Result GetSignalLatency(int32_t* oSamples) override;
    AAX_Result GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue) override;
    AAX_Result GetTODLocation(AAX_CTimeOfDay* oLocation) override;
    AAX_Result SetSignalLatency(int32_t iSamples) override;
    AAX_Result SetCycleCount(AAX_EProperty* iWhichCycleCounts, AAX_CPropertyValue* iValues,
                             int32_t iNumValues) override;
    AAX_Result PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload, uint32_t iPayloadSize) override;
    AAX_Result GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue) override;
    AAX_Result GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue) override;
    AAX_Result ClearMeterPeakValue(AAX_CTypeID iMeterID) override;
    AAX_Result GetMeterCount(uint32_t* oMeterCount) override;
    AAX_Result GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket) override;
    AAX_Result GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped) override;
    AAX_Result ClearMeterClipped(AAX_CTypeID iMeterID) override;
    AAX_Result SendNotification(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                uint32_t iNotificationDataSize) override;
    AAX_Result GetHybridSignalLatency(int32_t* oSamples) override;
    AAX_Result GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp) override;
    AAX_Result GetHostName(AAX_IString* oHostName) override;
    AAX_Result GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform) override;
    AAX_Result GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite) override;

private:
    ~HostController() override;

    AAX_CSampleRate mSampleRate;
    AAX_EStemFormat mInputFormat;
    AAX_EStemFormat mOutputFormat;
    int32_t mLatency = 0;
    int mPostedPackets = 0;
    IACFUnknown* mEffectParameters = nullptr;
    PacketSink mPacketSink;
};
} // namespace aaxhost
