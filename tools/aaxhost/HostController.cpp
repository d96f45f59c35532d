/*
 * Answers a plug-in's questions to its host controller from values fixed at construction (sample
 * rate and stem formats) and from the latency the plug-in sets. It counts the packets the plug-in
 * posts and passes each one to a sink when one is set. Meter, MIDI and cycle-count questions get
 * error codes or are accepted without effect, and most other questions are answered with zero.
 * Interface queries are answered from the controller's own versions, the component factory and
 * automation delegate offered to it, and for effect parameters, from the object held in
 * mEffectParameters.
 */
#include "HostController.h"

#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IString.h"
#include "AAX_UIDs.h"
#include "IACFComponentFactory.h"

namespace aaxhost
{
namespace
{
// The host's answer to a question with one value: refused without a place to put it.
template <typename T, typename V>
AAX_Result answer(T* out, const V& value)
{
    // With no place to write, nothing is written; the cast lets a plain 0 or false fill a typed
    // result such as AAX_CTimeOfDay.
    if (out == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *out = static_cast<T>(value);
    return AAX_SUCCESS;
}
} // namespace

HostController::HostController(AAX_CSampleRate sampleRate, AAX_EStemFormat inputFormat,
                               AAX_EStemFormat outputFormat)
    : mSampleRate(sampleRate), mInputFormat(inputFormat), mOutputFormat(outputFormat)
{
    // Every controller version is answered with a base of this same object.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFController*>(this));
    offerSelf(IID_IAAXControllerV1, static_cast<AAX_IACFController*>(this));
    offerSelf(IID_IAAXControllerV2, static_cast<AAX_IACFController_V2*>(this));
    offerSelf(IID_IAAXControllerV3, static_cast<AAX_IACFController_V3*>(this));
}

HostController::~HostController() = default;

acfResult HostController::QueryInterface(const acfIID& iid, void** ppOut)
{
    // Effect-parameter queries go to the held object, so the plug-in reaches its own effect;
    // without one the result is null and ACF_E_NOINTERFACE. A null ppOut is left to query.
    if (iid == IID_IAAXEffectParametersV1 && ppOut != nullptr)
    {
        *ppOut = nullptr;
        if (mEffectParameters == nullptr)
            return ACF_E_NOINTERFACE;
        return mEffectParameters->QueryInterface(iid, ppOut);
    }
    return query(iid, ppOut);
}

void HostController::offerComponentFactory(IACFComponentFactory* factory)
{
    offerOther(IID_IACFComponentFactory, factory);
}

void HostController::offerAutomationDelegate(IACFUnknown* delegate)
{
    void* raw = nullptr;
    // A delegate that lacks the V1 automation interface is not offered.
    if (delegate->QueryInterface(IID_IAAXAutomationDelegateV1, &raw) != ACF_OK)
        return;
    offerOther(IID_IAAXAutomationDelegateV1, static_cast<AAX_IACFAutomationDelegate*>(raw));
    // The reference QueryInterface added is given back once the pointer has been offered.
    static_cast<AAX_IACFAutomationDelegate*>(raw)->Release();
}

AAX_Result HostController::GetEffectID(AAX_IString* oEffectID)
{
    if (oEffectID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // The effect id is answered as an empty string.
    oEffectID->Set("");
    return AAX_SUCCESS;
}

AAX_Result HostController::GetSampleRate(AAX_CSampleRate* oSampleRate)
{
    return answer(oSampleRate, mSampleRate);
}

AAX_Result HostController::GetInputStemFormat(AAX_EStemFormat* oStemFormat)
{
    return answer(oStemFormat, mInputFormat);
}

AAX_Result HostController::GetOutputStemFormat(AAX_EStemFormat* oStemFormat)
{
    return answer(oStemFormat, mOutputFormat);
}

AAX_Result HostController::GetSignalLatency(int32_t* oSamples)
{
    return answer(oSamples, mLatency);
}

AAX_Result HostController::GetCycleCount(AAX_EProperty, AAX_CPropertyValue*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result HostController::GetTODLocation(AAX_CTimeOfDay* oLocation)
{
    return answer(oLocation, 0);
}

AAX_Result HostController::SetSignalLatency(int32_t iSamples)
{
    // GetSignalLatency returns the value stored here; GetHybridSignalLatency always answers 0.
    mLatency = iSamples;
    return AAX_SUCCESS;
}

AAX_Result HostController::SetCycleCount(AAX_EProperty*, AAX_CPropertyValue*, int32_t)
{
    return AAX_SUCCESS;
}

AAX_Result HostController::PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload,
                                      uint32_t iPayloadSize)
{
    // A null payload is allowed only with size 0: (null, 0) is counted, while (null, 4) is refused
    // and not counted.
    if (iPayload == nullptr && iPayloadSize != 0)
        return AAX_ERROR_NULL_ARGUMENT;
    ++mPostedPackets;
    // Packets are counted even when no sink is set.
    if (mPacketSink)
        mPacketSink(iFieldIndex, iPayload, iPayloadSize);
    return AAX_SUCCESS;
}

AAX_Result HostController::GetCurrentMeterValue(AAX_CTypeID, float*)
{
    // Every meter id is treated as unknown, here and in the other meter calls, consistent with a
    // meter count of 0.
    return AAX_ERROR_INVALID_METER_INDEX;
}

AAX_Result HostController::GetMeterPeakValue(AAX_CTypeID, float*)
{
    return AAX_ERROR_INVALID_METER_INDEX;
}

AAX_Result HostController::ClearMeterPeakValue(AAX_CTypeID)
{
    return AAX_ERROR_INVALID_METER_INDEX;
}

AAX_Result HostController::GetMeterCount(uint32_t* oMeterCount)
{
    return answer(oMeterCount, 0);
}

AAX_Result HostController::GetNextMIDIPacket(AAX_CFieldIndex*, AAX_CMidiPacket*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result HostController::GetMeterClipped(AAX_CTypeID, AAX_CBoolean*)
{
    return AAX_ERROR_INVALID_METER_INDEX;
}

AAX_Result HostController::ClearMeterClipped(AAX_CTypeID)
{
    return AAX_ERROR_INVALID_METER_INDEX;
}

AAX_Result HostController::SendNotification(AAX_CTypeID, const void*, uint32_t)
{
    return AAX_SUCCESS;
}

AAX_Result HostController::GetHybridSignalLatency(int32_t* oSamples)
{
    return answer(oSamples, 0);
}

AAX_Result HostController::GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp)
{
    return answer(oTimestamp, 0);
}

AAX_Result HostController::GetHostName(AAX_IString* oHostName)
{
    if (oHostName == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // The host name is a fixed string.
    oHostName->Set("Stand-in host");
    return AAX_SUCCESS;
}

AAX_Result HostController::GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform)
{
    return answer(oTargetPlatform, 0);
}

AAX_Result HostController::GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite)
{
    return answer(oIsAudioSuite, false);
}
} // namespace aaxhost
