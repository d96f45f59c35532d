/*
 * Declares the controller proxy through which a plug-in reads the host's view of one effect
 * instance (its ID, sample rate, stem formats, latencies, meters, MIDI packets, automation
 * timestamp, host name and platform) and sends latency, cycle counts, packets and notifications
 * back. Each host version sits in its own CACFInterfacePtr, so one version can be missing while
 * another is present. Destroying the proxy releases every held reference. The page-table copy
 * functions share one private template that differs only in how the host table is filled.
 */
#pragma once

#include "AAX_IACFController_V3.h"
#include "AAX_IACFPageTableController_V2.h"
#include "AAX_IController.h"
#include "CACFInterfacePtr.h"
#include "IACFComponentFactory.h"

// Controller proxy over the host's controller versions and its component factory (kept for
// making page-table objects). Operations of the first version answer AAX_ERROR_NULL_OBJECT when
// the host lacks it, those of later versions AAX_ERROR_UNIMPLEMENTED; page-table copies answer
// null.
class AAX_VController final : public AAX_IController
{
public:
    // Throws the query's acfResult when a host controller refuses the component factory.
    explicit AAX_VController(IACFUnknown* hostObject);
    // Each holder's destructor calls reset, which releases its reference, so the proxy frees every
    // host interface it holds when it is destroyed.
    ~AAX_VController() override;

    // Copying is ruled out, and the holders cannot be copied either; two copies releasing the same
    // references would release each one twice.
    AAX_VController(const AAX_VController&) = delete;
    AAX_VController& operator=(const AAX_VController&) = delete;

    AAX_Result GetEffectID(AAX_IString* oEffectID) const override;
    AAX_Result GetSampleRate(AAX_CSampleRate* oSampleRate) const override;
    AAX_Result GetInputStemFormat(AAX_EStemFormat* oStemFormat) const override;
    AAX_Result GetOutputStemFormat(AAX_EStemFormat* oStemFormat) const override;
    AAX_Result GetSignalLatency(int32_t* oSamples) const override;
    AAX_Result GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue) const override;
    AAX_Result GetTODLocation(AAX_CTimeOfDay* oLocation) const override;
    AAX_Result SetSignalLatency(int32_t iSamples) override;
    // The two arrays are read as parallel lists of iNumValues entries each, where entry i of
    // iValues belongs to property i of iWhichCycleCounts.
    AAX_Result SetCycleCount(AAX_EProperty* iWhichCycleCounts, AAX_CPropertyValue* iValues,
                             int32_t iNumValues) override;
    // iPayloadSize is the byte length of iPayload, which is posted to the context field
    // iFieldIndex.
    AAX_Result PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload, uint32_t iPayloadSize) override;
    AAX_Result SendNotification(AAX_CTypeID iNotificationType) override;
    AAX_Result SendNotification(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                uint32_t iNotificationDataSize) override;
    AAX_Result GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue) const override;
    AAX_Result GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue) const override;
    // Clearing is allowed on a const proxy because the holder's get and operator-> are const yet
    // return a non-const interface pointer.
    AAX_Result ClearMeterPeakValue(AAX_CTypeID iMeterID) const override;
    AAX_Result GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped) const override;
    AAX_Result GetMeterCount(uint32_t* oMeterCount) const override;
    AAX_Result GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket) override;
    AAX_Result ClearMeterClipped(AAX_CTypeID iMeterID) const override;
    AAX_Result GetHybridSignalLatency(int32_t* oSamples) const override;
    // Without the second version the timestamp is set to 0.
    AAX_Result GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp) const override;
    AAX_Result GetHostName(AAX_IString* oHostName) const override;
    AAX_Result GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform) const override;
    AAX_Result GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite) const override;

    // The effect is named by the manufacturer, product and plug-in property values; iTableType and
    // iTablePageSize choose which of its tables is copied.
    AAX_IPageTable* CreateTableCopyForEffect(AAX_CPropertyValue iManufacturerID,
                                             AAX_CPropertyValue iProductID, AAX_CPropertyValue iPlugInID,
                                             uint32_t iTableType, int32_t iTablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayout(const char* iEffectID, const char* iLayoutName,
                                             uint32_t iTableType, int32_t iTablePageSize) const override;
    // The file variants read the table from iPageTableFilePath instead of from the host's own
    // tables; iFilePathEncoding gives the encoding of the path bytes.
    AAX_IPageTable* CreateTableCopyForEffectFromFile(const char* iPageTableFilePath,
                                                     AAX_ETextEncoding iFilePathEncoding,
                                                     AAX_CPropertyValue iManufacturerID,
                                                     AAX_CPropertyValue iProductID,
                                                     AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                                     int32_t iTablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayoutFromFile(const char* iPageTableFilePath,
                                                     AAX_ETextEncoding iFilePathEncoding,
                                                     const char* iLayoutName, uint32_t iTableType,
                                                     int32_t iTablePageSize) const override;

private:
    // Makes a host page-table object, lets fillTable copy a host table into it and wraps the
    // result; null on any failure.
    template <class Fill>
    AAX_IPageTable* createTableCopy(Fill&& fillTable) const;

    // Calling through an empty holder with -> throws ACF_E_POINTER instead of answering a result
    // code, so every operation has to test its holder before it forwards.
    CACFInterfacePtr<AAX_IACFController> mIController;
    CACFInterfacePtr<AAX_IACFController_V2> mIControllerV2;
    CACFInterfacePtr<AAX_IACFController_V3> mIControllerV3;
    // The page-table controller versions are held separately from the controller versions, so
    // either group can be present without the other.
    CACFInterfacePtr<AAX_IACFPageTableController> mIPageTableController;
    CACFInterfacePtr<AAX_IACFPageTableController_V2> mIPageTableControllerV2;
    // The factory is kept for the proxy's whole lifetime because page-table objects are made on
    // demand, long after construction.
    CACFInterfacePtr<IACFComponentFactory> mComponentFactory;
};
