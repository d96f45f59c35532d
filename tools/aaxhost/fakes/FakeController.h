/*
 * Declares the controller fake, which implements both the controller chain up to V3 and the
 * page-table controller chain up to V2 on one object. It also declares the log, the common answer,
 * and the means to attach a component factory. The constructor offers versions 1 to 3 through the
 * controller bases and 4 and 5 through the page-table bases. A test can then offer a factory or a
 * null factory, drive the module, and check log. Every operation reports answer no matter which
 * version it belongs to.
 */
#pragma once

#include "AAX_IACFController_V3.h"
#include "AAX_IACFPageTableController_V2.h"
#include "CallLog.h"
#include "FakeUnknown.h"
#include "IACFComponentFactory.h"

namespace aaxhost
{
// The host controller of one plug-in instance, with its page-table versions (4 and 5); every call is logged
// with its arguments.
class FakeController final : public AAX_IACFController_V3,
                             public AAX_IACFPageTableController_V2,
                             public FakeUnknown
{
public:
    // All five versions are offered by default; passing a smaller set leaves the omitted interface
    // IDs unoffered.
    explicit FakeController(const Versions& versions = {1, 2, 3, 4, 5});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFController*>(this); }

    // Each of these only logs and returns answer; none of them writes its output pointer.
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
    // The four table-copy operations take oTable, an object the host would fill; here it is only
    // recorded by address.
    AAX_Result CopyTableForEffect(AAX_CPropertyValue iManufacturerID, AAX_CPropertyValue iProductID,
                                  AAX_CPropertyValue iPlugInID, uint32_t iTableType, int32_t iTablePageSize,
                                  IACFUnknown* oTable) override;
    AAX_Result CopyTableOfLayout(const char* iEffectID, const char* iLayoutName, uint32_t iTableType,
                                 int32_t iTablePageSize, IACFUnknown* oTable) override;
    AAX_Result CopyTableForEffectFromFile(const char* iPageTableFilePath, AAX_ETextEncoding iFilePathEncoding,
                                          AAX_CPropertyValue iManufacturerID, AAX_CPropertyValue iProductID,
                                          AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                          int32_t iTablePageSize, IACFUnknown* oTable) override;
    AAX_Result CopyTableOfLayoutFromFile(const char* iPageTableFilePath, AAX_ETextEncoding iFilePathEncoding,
                                         const char* iLayoutName, uint32_t iTableType, int32_t iTablePageSize,
                                         IACFUnknown* oTable) override;

    // One log collects the calls from both interface chains in arrival order.
    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;
    // The component factory the controller hands out on query, when one was offered.
    template <class Interface>
    void offerFactory(Interface* factory)
    {
        // The factory is offered under IID_IACFComponentFactory. The template keeps the caller's
        // interface type, so the pointer passed is whichever base the caller chose, e.g. a
        // FakeComponentFactory's IACFComponentFactory view.
        offerOther(IID_IACFComponentFactory, factory);
    }
    // Offers IID_IACFComponentFactory without a pointer, for testing how the module copes with a
    // query that yields nothing.
    void offerNullFactory() { offerNull(IID_IACFComponentFactory); }

private:
    // With the destructor private, instances cannot be locals or be deleted from outside; only the
    // class's own members can destroy one.
    ~FakeController() override;
};
} // namespace aaxhost
