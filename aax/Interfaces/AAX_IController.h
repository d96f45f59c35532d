/*
 * Declares the abstract controller through which a plug-in instance queries and drives its host.
 * Every operation is pure virtual, so a concrete host-side object answers each call. Queries write
 * through an out pointer and report status as an AAX_Result. The page-table factories instead
 * return a new table pointer directly.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// Forward declarations are enough because both types appear here only through pointers.
class AAX_IString;
class AAX_IPageTable;

// The host's controller of one plug-in instance: its format, latency, packets to the real-time
// side, notifications, meters, and copies of the host's control-surface page tables.
class AAX_IController
{
public:
    // Virtual, so deleting a controller through this base runs the concrete host destructor.
    virtual ~AAX_IController() = default;

    // The host writes the ID into a string object that the caller supplies and owns.
    virtual AAX_Result GetEffectID(AAX_IString* oEffectID) const = 0;
    virtual AAX_Result GetSampleRate(AAX_CSampleRate* oSampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat(AAX_EStemFormat* oStemFormat) const = 0;
    virtual AAX_Result GetOutputStemFormat(AAX_EStemFormat* oStemFormat) const = 0;
    virtual AAX_Result GetSignalLatency(int32_t* oSamples) const = 0;
    // The cycle count to read is chosen by the AAX_EProperty selector, and the result comes back
    // as a property value.
    virtual AAX_Result GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue) const = 0;
    virtual AAX_Result GetTODLocation(AAX_CTimeOfDay* oLocation) const = 0;
    // Setter counterpart of GetSignalLatency; the amount is given in samples.
    virtual AAX_Result SetSignalLatency(int32_t iSamples) = 0;
    // Takes two parallel arrays of iNumValues entries each, where entry i of iWhichCycleCounts is
    // paired with entry i of iValues; with iNumValues 2, both arrays must hold at least two
    // entries.
    virtual AAX_Result SetCycleCount(AAX_EProperty* iWhichCycleCounts, AAX_CPropertyValue* iValues,
                                     int32_t iNumValues) = 0;
    // Posts a packet of iPayloadSize bytes to field iFieldIndex of the processing context.
    virtual AAX_Result PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload,
                                  uint32_t iPayloadSize) = 0;
    // Overload without a payload; the other overload also passes iNotificationDataSize bytes from
    // iNotificationData.
    virtual AAX_Result SendNotification(AAX_CTypeID iNotificationType) = 0;
    virtual AAX_Result SendNotification(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                        uint32_t iNotificationDataSize) = 0;
    // Meter queries are keyed by the meter's AAX_CTypeID, and each result is written through its
    // out pointer.
    virtual AAX_Result GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue) const = 0;
    virtual AAX_Result GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue) const = 0;
    virtual AAX_Result ClearMeterPeakValue(AAX_CTypeID iMeterID) const = 0;
    virtual AAX_Result GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped) const = 0;
    // Reports how many meters the instance has.
    virtual AAX_Result GetMeterCount(uint32_t* oMeterCount) const = 0;
    // The only query here that is not const, so each call may change the controller's state; it
    // reports both the port and the packet.
    virtual AAX_Result GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket) = 0;
    virtual AAX_Result ClearMeterClipped(AAX_CTypeID iMeterID) const = 0;
    // Reported separately from the plain signal latency of GetSignalLatency.
    virtual AAX_Result GetHybridSignalLatency(int32_t* oSamples) const = 0;
    virtual AAX_Result GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp) const = 0;
    // Like the effect ID, the name is written into a caller-owned string.
    virtual AAX_Result GetHostName(AAX_IString* oHostName) const = 0;
    virtual AAX_Result GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform) const = 0;
    virtual AAX_Result GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite) const = 0;

    // Copies of host page tables; each returned table belongs to the caller, null when the
    // host cannot make one.
    virtual AAX_IPageTable* CreateTableCopyForEffect(AAX_CPropertyValue iManufacturerID,
                                                     AAX_CPropertyValue iProductID,
                                                     AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                                     int32_t iTablePageSize) const = 0;
    // Selects the table by a text effect ID and a layout name instead of the numeric manufacturer,
    // product and plug-in IDs.
    virtual AAX_IPageTable* CreateTableCopyForLayout(const char* iEffectID, const char* iLayoutName,
                                                     uint32_t iTableType, int32_t iTablePageSize) const = 0;
    // Reads the table from a file; iFilePathEncoding tells how the bytes of iPageTableFilePath are
    // encoded.
    virtual AAX_IPageTable*
    CreateTableCopyForEffectFromFile(const char* iPageTableFilePath, AAX_ETextEncoding iFilePathEncoding,
                                     AAX_CPropertyValue iManufacturerID, AAX_CPropertyValue iProductID,
                                     AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                     int32_t iTablePageSize) const = 0;
    // File-based counterpart of the layout variant, again with the path encoding given explicitly.
    virtual AAX_IPageTable* CreateTableCopyForLayoutFromFile(const char* iPageTableFilePath,
                                                             AAX_ETextEncoding iFilePathEncoding,
                                                             const char* iLayoutName, uint32_t iTableType,
                                                             int32_t iTablePageSize) const = 0;
};
