/*
 * Gives a plug-in access to its host controller. The constructor queries up to five versions of
 * the controller interface, plus the component factory, from one host object, and each method
 * forwards to the interface version that carries its call. Missing version-1 calls return
 * AAX_ERROR_NULL_OBJECT, while calls needing a later version return AAX_ERROR_UNIMPLEMENTED or
 * null. The page-table methods share createTableCopy, which makes an empty host table through the
 * factory, has the host fill it, and wraps the result in an AAX_VPageTable that the caller owns.
 */
#include "AAX_VController.h"

#include "AAX_IACFPageTable_V2.h"
#include "AAX_UIDs.h"
#include "AAX_VPageTable.h"

// A null host object leaves every interface empty and returns without error. A failed interface
// query just leaves its pointer empty; only a failed factory query is fatal. It is thrown as its
// acfResult, and the members already acquired are then released by their own destructors.
AAX_VController::AAX_VController(IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return;
    mIController.query(hostObject, IID_IAAXControllerV1);
    mIControllerV2.query(hostObject, IID_IAAXControllerV2);
    mIControllerV3.query(hostObject, IID_IAAXControllerV3);
    // The page-table calls come from controller versions 4 and 5, which are kept under page-table
    // names.
    mIPageTableController.query(hostObject, IID_IAAXControllerV4);
    mIPageTableControllerV2.query(hostObject, IID_IAAXControllerV5);

    const acfResult factoryResult = mComponentFactory.query(hostObject, IID_IACFComponentFactory);
    if (factoryResult < 0)
        throw factoryResult;
}

// Members release in reverse order: factory, V5, V4, V3, V2, V1.
AAX_VController::~AAX_VController() = default;

// The version-1 calls below reach their outputs only through the host. Without the host interface
// they return AAX_ERROR_NULL_OBJECT and leave outputs as they were.
AAX_Result AAX_VController::GetEffectID(AAX_IString* oEffectID) const
{
    return mIController ? mIController->GetEffectID(oEffectID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSampleRate(AAX_CSampleRate* oSampleRate) const
{
    return mIController ? mIController->GetSampleRate(oSampleRate) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetInputStemFormat(AAX_EStemFormat* oStemFormat) const
{
    return mIController ? mIController->GetInputStemFormat(oStemFormat) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetOutputStemFormat(AAX_EStemFormat* oStemFormat) const
{
    return mIController ? mIController->GetOutputStemFormat(oStemFormat) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSignalLatency(int32_t* oSamples) const
{
    return mIController ? mIController->GetSignalLatency(oSamples) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetCycleCount(AAX_EProperty iWhichCycleCount, AAX_CPropertyValue* oValue) const
{
    return mIController ? mIController->GetCycleCount(iWhichCycleCount, oValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetTODLocation(AAX_CTimeOfDay* oLocation) const
{
    return mIController ? mIController->GetTODLocation(oLocation) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::SetSignalLatency(int32_t iSamples)
{
    return mIController ? mIController->SetSignalLatency(iSamples) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::SetCycleCount(AAX_EProperty* iWhichCycleCounts, AAX_CPropertyValue* iValues,
                                          int32_t iNumValues)
{
    return mIController ? mIController->SetCycleCount(iWhichCycleCounts, iValues, iNumValues)
                        : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::PostPacket(AAX_CFieldIndex iFieldIndex, const void* iPayload,
                                       uint32_t iPayloadSize)
{
    return mIController ? mIController->PostPacket(iFieldIndex, iPayload, iPayloadSize)
                        : AAX_ERROR_NULL_OBJECT;
}

// The payload-free form sends a null payload of size 0 through the same V2 call.
AAX_Result AAX_VController::SendNotification(AAX_CTypeID iNotificationType)
{
    return mIControllerV2 ? mIControllerV2->SendNotification(iNotificationType, nullptr, 0)
                          : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::SendNotification(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                             uint32_t iNotificationDataSize)
{
    return mIControllerV2
               ? mIControllerV2->SendNotification(iNotificationType, iNotificationData, iNotificationDataSize)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetCurrentMeterValue(AAX_CTypeID iMeterID, float* oMeterValue) const
{
    return mIController ? mIController->GetCurrentMeterValue(iMeterID, oMeterValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterPeakValue(AAX_CTypeID iMeterID, float* oMeterPeakValue) const
{
    return mIController ? mIController->GetMeterPeakValue(iMeterID, oMeterPeakValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterPeakValue(AAX_CTypeID iMeterID) const
{
    return mIController ? mIController->ClearMeterPeakValue(iMeterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterClipped(AAX_CTypeID iMeterID, AAX_CBoolean* oClipped) const
{
    return mIController ? mIController->GetMeterClipped(iMeterID, oClipped) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterCount(uint32_t* oMeterCount) const
{
    return mIController ? mIController->GetMeterCount(oMeterCount) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetNextMIDIPacket(AAX_CFieldIndex* oPort, AAX_CMidiPacket* oPacket)
{
    return mIController ? mIController->GetNextMIDIPacket(oPort, oPacket) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterClipped(AAX_CTypeID iMeterID) const
{
    return mIController ? mIController->ClearMeterClipped(iMeterID) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetHybridSignalLatency(int32_t* oSamples) const
{
    return mIControllerV2 ? mIControllerV2->GetHybridSignalLatency(oSamples) : AAX_ERROR_UNIMPLEMENTED;
}

// Unlike the other V2 calls, this one sets the timestamp to 0 when V2 is missing, so a caller that
// ignores the result still reads a defined value.
AAX_Result AAX_VController::GetCurrentAutomationTimestamp(AAX_CTransportCounter* oTimestamp) const
{
    if (mIControllerV2)
        return mIControllerV2->GetCurrentAutomationTimestamp(oTimestamp);
    if (oTimestamp != nullptr)
        *oTimestamp = 0;
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetHostName(AAX_IString* oHostName) const
{
    return mIControllerV2 ? mIControllerV2->GetHostName(oHostName) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform) const
{
    return mIControllerV3 ? mIControllerV3->GetPlugInTargetPlatform(oTargetPlatform)
                          : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite) const
{
    return mIControllerV3 ? mIControllerV3->GetIsAudioSuite(oIsAudioSuite) : AAX_ERROR_UNIMPLEMENTED;
}

// Creates an empty host page table through the factory, lets fillTable copy the host's data into
// it, and wraps it in a new AAX_VPageTable that the caller must delete. fillTable runs even when
// no table could be created, receiving null in that case. That case, like any non-success result
// from fillTable, returns null.
template <class Fill>
AAX_IPageTable* AAX_VController::createTableCopy(Fill&& fillTable) const
{
    CACFInterfacePtr<AAX_IACFPageTable_V2> hostTable;
    if (mComponentFactory)
    {
        void* raw = nullptr;
        // Factory success here is any non-negative result, and a null component also counts as
        // failure.
        if (mComponentFactory->CreateComponent(AAXCompatibility_PageTable, nullptr, IID_IAAXPageTableV2,
                                               &raw) >= 0 &&
            raw != nullptr)
            hostTable.attach(static_cast<AAX_IACFPageTable_V2*>(raw));
    }

    // The fill callbacks take the table as a generic interface, so it is passed as IACFUnknown.
    const AAX_Result result = fillTable(static_cast<IACFUnknown*>(hostTable.get()));
    if (result != AAX_SUCCESS || !hostTable)
        return nullptr;

    // The proxy takes its own references; the local one goes with hostTable.
    return new AAX_VPageTable(hostTable.get());
}

// Copies the table the host holds for the effect with these manufacturer, product and plug-in IDs.
// Returns null when the host has no V4 controller or the copy fails.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffect(AAX_CPropertyValue iManufacturerID,
                                                          AAX_CPropertyValue iProductID,
                                                          AAX_CPropertyValue iPlugInID, uint32_t iTableType,
                                                          int32_t iTablePageSize) const
{
    if (!mIPageTableController)
        return nullptr;
    // The lambda captures the arguments by reference; createTableCopy calls it before returning,
    // so they are still in scope.
    return createTableCopy(
        [&](IACFUnknown* table)
        {
            return mIPageTableController->CopyTableForEffect(iManufacturerID, iProductID, iPlugInID,
                                                             iTableType, iTablePageSize, table);
        });
}

// Works like the call above, but selects the table by effect ID and layout name.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayout(const char* iEffectID, const char* iLayoutName,
                                                          uint32_t iTableType, int32_t iTablePageSize) const
{
    if (!mIPageTableController)
        return nullptr;
    return createTableCopy(
        [&](IACFUnknown* table)
        {
            return mIPageTableController->CopyTableOfLayout(iEffectID, iLayoutName, iTableType,
                                                            iTablePageSize, table);
        });
}

// Reads the table from the given file instead, which needs the V5 controller. iFilePathEncoding is
// passed to the host along with the path.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffectFromFile(
    const char* iPageTableFilePath, AAX_ETextEncoding iFilePathEncoding, AAX_CPropertyValue iManufacturerID,
    AAX_CPropertyValue iProductID, AAX_CPropertyValue iPlugInID, uint32_t iTableType,
    int32_t iTablePageSize) const
{
    if (!mIPageTableControllerV2)
        return nullptr;
    return createTableCopy(
        [&](IACFUnknown* table)
        {
            return mIPageTableControllerV2->CopyTableForEffectFromFile(iPageTableFilePath, iFilePathEncoding,
                                                                       iManufacturerID, iProductID, iPlugInID,
                                                                       iTableType, iTablePageSize, table);
        });
}

// File-based form of the layout copy, which also needs V5.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayoutFromFile(const char* iPageTableFilePath,
                                                                  AAX_ETextEncoding iFilePathEncoding,
                                                                  const char* iLayoutName,
                                                                  uint32_t iTableType,
                                                                  int32_t iTablePageSize) const
{
    if (!mIPageTableControllerV2)
        return nullptr;
    return createTableCopy(
        [&](IACFUnknown* table)
        {
            return mIPageTableControllerV2->CopyTableOfLayoutFromFile(
                iPageTableFilePath, iFilePathEncoding, iLayoutName, iTableType, iTablePageSize, table);
        });
}
