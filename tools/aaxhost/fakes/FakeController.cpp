/*
 * Implements the controller fake. The constructor offers one interface ID per requested version,
 * each through the base class that version names. Every operation then appends a CallLog entry and
 * returns the shared answer field. No operation writes through its output pointers, fills a table,
 * reads a payload or array, or changes the object's state. A test therefore sees exactly which
 * calls arrived and with what arguments, and steers outcomes only through answer. Text arguments
 * print as their contents, or "(null)". Other pointers print as addresses, and plain numbers print
 * as numbers.
 */
#include "FakeController.h"

#include "AAX_UIDs.h"

aaxhost::FakeController::FakeController(const Versions& versions)
{
    // IID_IACFUnknown is offered through the AAX_IACFController base, the same pointer unknown()
    // returns, so identity comparisons made by the module agree with what the host handed over.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFController*>(this));
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXControllerV1, static_cast<AAX_IACFController*>(this));
    // Versions 2 and 3 are cast to their own interface bases, so each query yields the pointer
    // typed for the version asked for.
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXControllerV2, static_cast<AAX_IACFController_V2*>(this));
    if (versions.count(3) != 0)
        offerSelf(IID_IAAXControllerV3, static_cast<AAX_IACFController_V3*>(this));
    // The page-table interfaces are a second base branch beside the controller chain. Their
    // static_cast therefore adjusts the address, and a query for versions 4 or 5 returns a
    // different pointer than versions 1 to 3.
    if (versions.count(4) != 0)
        offerSelf(IID_IAAXControllerV4, static_cast<AAX_IACFPageTableController*>(this));
    // Each version is checked independently: a set of {1, 5} offers V1 and V5 only, with nothing
    // in between.
    if (versions.count(5) != 0)
        offerSelf(IID_IAAXControllerV5, static_cast<AAX_IACFPageTableController_V2*>(this));
}

aaxhost::FakeController::~FakeController() = default;

AAX_Result aaxhost::FakeController::GetEffectID(AAX_IString* oEffectID)
{
    log.add("GetEffectID", oEffectID);
    return answer;
}

AAX_Result aaxhost::FakeController::GetSampleRate(AAX_CSampleRate* oSampleRate)
{
    log.add("GetSampleRate", oSampleRate);
    return answer;
}

AAX_Result aaxhost::FakeController::GetInputStemFormat(AAX_EStemFormat* oStemFormat)
{
    log.add("GetInputStemFormat", oStemFormat);
    return answer;
}

AAX_Result aaxhost::FakeController::GetOutputStemFormat(AAX_EStemFormat* oStemFormat)
{
    log.add("GetOutputStemFormat", oStemFormat);
    return answer;
}

AAX_Result aaxhost::FakeController::GetSignalLatency(int32_t* oSamples)
{
    // Only the address of oSamples is recorded; the caller's latency variable is left as it was,
    // even when answer is AAX_SUCCESS.
    log.add("GetSignalLatency", oSamples);
    return answer;
}

AAX_Result aaxhost::FakeController::GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue)
{
    // Logs the selector first, then the output address, e.g. GetCycleCount(<selector>,0x7ffd...).
    log.add("GetCycleCount", iWhichCycleCount, oValue);
    return answer;
}

AAX_Result aaxhost::FakeController::GetTODLocation(AAX_CTimeOfDay* oLocation)
{
    log.add("GetTODLocation", oLocation);
    return answer;
}

AAX_Result aaxhost::FakeController::SetSignalLatency(int32_t iSamples)
{
    // SetSignalLatency(256) logs as SetSignalLatency(256), so a test can compare the entry
    // directly against the number it passed.
    log.add("SetSignalLatency", iSamples);
    return answer;
}

AAX_Result aaxhost::FakeController::SetCycleCount(AAX_EProperty* iWhichCycleCounts,
                                                  AAX_CPropertyValue* iValues, int32_t iNumValues)
{
    // Both arrays are logged as addresses with the count after them. Their elements are never
    // read, so a count that disagrees with the arrays goes unnoticed here.
    log.add("SetCycleCount", iWhichCycleCounts, iValues, iNumValues);
    return answer;
}

AAX_Result aaxhost::FakeController::PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload,
                                               uint32_t iPayloadSize)
{
    // The payload is recorded as an address plus size, and its bytes are neither copied nor read.
    // An entry can therefore only be matched against the same buffer pointer, e.g.
    // PostPacket(3,0x...,16).
    log.add("PostPacket", iFieldIndex, iPayload, iPayloadSize);
    return answer;
}

AAX_Result aaxhost::FakeController::GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue)
{
    log.add("GetCurrentMeterValue", iMeterID, oMeterValue);
    return answer;
}

AAX_Result aaxhost::FakeController::GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue)
{
    log.add("GetMeterPeakValue", iMeterID, oMeterPeakValue);
    return answer;
}

AAX_Result aaxhost::FakeController::ClearMeterPeakValue(AAX_CTypeID iMeterID)
{
    log.add("ClearMeterPeakValue", iMeterID);
    return answer;
}

AAX_Result aaxhost::FakeController::GetMeterCount(uint32_t* oMeterCount)
{
    log.add("GetMeterCount", oMeterCount);
    return answer;
}

AAX_Result aaxhost::FakeController::GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket)
{
    log.add("GetNextMIDIPacket", oPort, oPacket);
    return answer;
}

AAX_Result aaxhost::FakeController::GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped)
{
    log.add("GetMeterClipped", iMeterID, oClipped);
    return answer;
}

AAX_Result aaxhost::FakeController::ClearMeterClipped(AAX_CTypeID iMeterID)
{
    log.add("ClearMeterClipped", iMeterID);
    return answer;
}

AAX_Result aaxhost::FakeController::SendNotification(AAX_CTypeID iNotificationType,
                                                     const void* iNotificationData,
                                                     uint32_t iNotificationDataSize)
{
    // As with PostPacket, the notification data is logged by address and size only.
    log.add("SendNotification", iNotificationType, iNotificationData, iNotificationDataSize);
    return answer;
}

AAX_Result aaxhost::FakeController::GetHybridSignalLatency(int32_t* oSamples)
{
    log.add("GetHybridSignalLatency", oSamples);
    return answer;
}

AAX_Result aaxhost::FakeController::GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp)
{
    log.add("GetCurrentAutomationTimestamp", oTimestamp);
    return answer;
}

AAX_Result aaxhost::FakeController::GetHostName(AAX_IString* oHostName)
{
    log.add("GetHostName", oHostName);
    return answer;
}

AAX_Result aaxhost::FakeController::GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform)
{
    log.add("GetPlugInTargetPlatform", oTargetPlatform);
    return answer;
}

AAX_Result aaxhost::FakeController::GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite)
{
    log.add("GetIsAudioSuite", oIsAudioSuite);
    return answer;
}

AAX_Result aaxhost::FakeController::CopyTableForEffect(AAX_CPropertyValue iManufacturerID,
                                                       AAX_CPropertyValue iProductID,
                                                       AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                                       int32_t iTablePageSize, IACFUnknown* oTable)
{
    // oTable is logged as an address; the fake copies nothing into it and takes no reference on
    // it.
    log.add("CopyTableForEffect", iManufacturerID, iProductID, iPlugInID, iTableType, iTablePageSize, oTable);
    return answer;
}

AAX_Result aaxhost::FakeController::CopyTableOfLayout(const char* iEffectID, const char* iLayoutName,
                                                      uint32_t iTableType, int32_t iTablePageSize,
                                                      IACFUnknown* oTable)
{
    // The effect ID and layout name are C strings and appear as their text in the entry, with
    // "(null)" standing in for a null pointer.
    log.add("CopyTableOfLayout", iEffectID, iLayoutName, iTableType, iTablePageSize, oTable);
    return answer;
}

AAX_Result aaxhost::FakeController::CopyTableForEffectFromFile(
    const char* iPageTableFilePath, AAX_ETextEncoding iFilePathEncoding, AAX_CPropertyValue iManufacturerID,
    AAX_CPropertyValue iProductID, AAX_CPropertyValue iPlugInID, uint32_t iTableType, int32_t iTablePageSize,
    IACFUnknown* oTable)
{
    // The file path prints as text. The encoding and the IDs go through the stream's plain output,
    // and oTable prints as an address.
    log.add("CopyTableForEffectFromFile", iPageTableFilePath, iFilePathEncoding, iManufacturerID, iProductID,
            iPlugInID, iTableType, iTablePageSize, oTable);
    return answer;
}

AAX_Result aaxhost::FakeController::CopyTableOfLayoutFromFile(const char* iPageTableFilePath,
                                                              AAX_ETextEncoding iFilePathEncoding,
                                                              const char* iLayoutName, uint32_t iTableType,
                                                              int32_t iTablePageSize, IACFUnknown* oTable)
{
    // Same logging pattern as CopyTableOfLayout, with the file path and its encoding first.
    log.add("CopyTableOfLayoutFromFile", iPageTableFilePath, iFilePathEncoding, iLayoutName, iTableType,
            iTablePageSize, oTable);
    return answer;
}
