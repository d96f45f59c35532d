#pragma once

#include "AAX_CChunkDataParser.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameterManager.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class AAX_IPageTable;
class AAX_VAutomationDelegate;
class AAX_VController;
class AAX_VTransport;

// Identifier under which a plug-in's master-bypass parameter is known to the host.
inline constexpr AAX_CParamID cDefaultMasterBypassID = "MasterBypassID";
// Identifier of the parameter that follows the host's preview state, when a plug-in has one.
inline constexpr AAX_CParamID cPreviewID = "PreviewID";

// Base of the host's effect-parameters object: owns the host parameters, answers the host's
// questions about them, stores and restores them as the 'elck' chunk of named values, and turns
// parameter changes into data packets for the real-time side. A plug-in derives from it, adds
// its parameters and registers its packets in EffectInit, and overrides what it handles itself.
//
// Operations on an identifier that no parameter has answer AAX_ERROR_INVALID_PARAMETER_ID (the
// name queries answer with an empty name instead); null out pointers answer
// AAX_ERROR_NULL_ARGUMENT.
class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
    // The chunk of this base: every parameter except the master bypass, as named values.
    static constexpr AAX_CTypeID kControlsChunkID = 0x656C636B; // 'elck'
    static constexpr const char* kControlsChunkName = "Complete Controls State";

    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    AAX_CEffectParameters(const AAX_CEffectParameters&) = delete;
    AAX_CEffectParameters& operator=(const AAX_CEffectParameters&) = delete;

    AAX_Result Initialize(IACFUnknown* iController) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                    uint32_t iNotificationDataSize) override;

    AAX_Result GetNumberOfParameters(int32_t* oNumControls) const override;
    AAX_Result GetMasterBypassParameter(AAX_IString* oIDString) const override;
    AAX_Result GetParameterIsAutomatable(AAX_CParamID iParameterID,
                                         AAX_CBoolean* oAutomatable) const override;
    AAX_Result GetParameterNumberOfSteps(AAX_CParamID iParameterID, int32_t* oNumSteps) const override;
    AAX_Result GetParameterName(AAX_CParamID iParameterID, AAX_IString* oName) const override;
    AAX_Result GetParameterNameOfLength(AAX_CParamID iParameterID, AAX_IString* oName,
                                        int32_t iNameLength) const override;
    AAX_Result GetParameterDefaultNormalizedValue(AAX_CParamID iParameterID, double* oValue) const override;
    AAX_Result SetParameterDefaultNormalizedValue(AAX_CParamID iParameterID, double iValue) override;
    AAX_Result GetParameterType(AAX_CParamID iParameterID, AAX_EParameterType* oParameterType) const override;
    AAX_Result GetParameterOrientation(AAX_CParamID iParameterID,
                                       AAX_EParameterOrientation* oParameterOrientation) const override;
    AAX_Result GetParameter(AAX_CParamID iParameterID, AAX_IParameter** oParameter) override;
    AAX_Result GetParameterIndex(AAX_CParamID iParameterID, int32_t* oControlIndex) const override;
    AAX_Result GetParameterIDFromIndex(int32_t iControlIndex, AAX_IString* oParameterIDString) const override;
    AAX_Result GetParameterValueInfo(AAX_CParamID iParameterID, int32_t iSelector,
                                     int32_t* oValue) const override;

    AAX_Result GetParameterValueFromString(AAX_CParamID iParameterID, double* oValue,
                                           const AAX_IString& iValueString) const override;
    AAX_Result GetParameterStringFromValue(AAX_CParamID iParameterID, double iValue,
                                           AAX_IString* oValueString, int32_t iMaxLength) const override;
    AAX_Result GetParameterValueString(AAX_CParamID iParameterID, AAX_IString* oValueString,
                                       int32_t iMaxLength) const override;
    AAX_Result GetParameterNormalizedValue(AAX_CParamID iParameterID, double* oValuePtr) const override;
    AAX_Result SetParameterNormalizedValue(AAX_CParamID iParameterID, double iValue) override;
    AAX_Result SetParameterNormalizedRelative(AAX_CParamID iParameterID, double iValue) override;

    AAX_Result TouchParameter(AAX_CParamID iParameterID) override;
    AAX_Result ReleaseParameter(AAX_CParamID iParameterID) override;
    AAX_Result UpdateParameterTouch(AAX_CParamID iParameterID, AAX_CBoolean iTouchState) override;
    AAX_Result UpdateParameterNormalizedValue(AAX_CParamID iParameterID, double iValue,
                                              AAX_EUpdateSource iSource) override;
    AAX_Result UpdateParameterNormalizedRelative(AAX_CParamID iParameterID, double iValue) override;
    AAX_Result GenerateCoefficients() override;
    AAX_Result ResetFieldData(AAX_CFieldIndex iFieldIndex, void* oData, uint32_t iDataSize) const override;

    AAX_Result GetNumberOfChunks(int32_t* oNumChunks) const override;
    AAX_Result GetChunkIDFromIndex(int32_t iIndex, AAX_CTypeID* oChunkID) const override;
    AAX_Result GetChunkSize(AAX_CTypeID iChunkID, uint32_t* oSize) const override;
    AAX_Result GetChunk(AAX_CTypeID iChunkID, AAX_SPlugInChunk* oChunk) const override;
    AAX_Result SetChunk(AAX_CTypeID iChunkID, const AAX_SPlugInChunk* iChunk) override;
    AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* iChunkP, AAX_CBoolean* oIsEqual) const override;
    AAX_Result GetNumberOfChanges(int32_t* oNumChanges) const override;

    AAX_Result TimerWakeup() override;
    AAX_Result GetCurveData(AAX_CTypeID iCurveType, const float* iValues, uint32_t iNumValues,
                            float* oValues) const override;

    AAX_Result GetCustomData(AAX_CTypeID iDataBlockID, uint32_t iDataSize, void* oData,
                             uint32_t* oDataWritten) const override;
    AAX_Result SetCustomData(AAX_CTypeID iDataBlockID, uint32_t iDataSize, const void* iData) override;
    AAX_Result DoMIDITransfers() override;
    AAX_Result RenderAudio_Hybrid(AAX_SHybridRenderInfo* ioRenderInfo) override;
    AAX_Result UpdateMIDINodes(AAX_CFieldIndex iFieldIndex, AAX_CMidiPacket& iPacket) override;
    AAX_Result UpdateControlMIDINodes(AAX_CTypeID iNodeID, AAX_CMidiPacket& iPacket) override;

    AAX_Result GetCurveDataMeterIds(AAX_CTypeID iCurveType, uint32_t* oXMeterId,
                                    uint32_t* oYMeterId) const override;
    AAX_Result GetCurveDataDisplayRange(AAX_CTypeID iCurveType, float* oXMin, float* oXMax, float* oYMin,
                                        float* oYMax) const override;

    AAX_Result UpdatePageTable(uint32_t iTableType, int32_t iTablePageSize, IACFUnknown* iHostUnknown,
                               IACFUnknown* ioPageTableUnknown) const override;

    // The host's controller and transport, null outside Initialize .. Uninitialize.
    AAX_IController* Controller() noexcept;
    const AAX_IController* Controller() const noexcept;
    AAX_ITransport* Transport() noexcept;
    const AAX_ITransport* Transport() const noexcept;

protected:
    // Fills the host's control-surface page table; the base offers none.
    virtual AAX_Result UpdatePageTable(uint32_t iTableType, int32_t iTablePageSize,
                                       AAX_IPageTable& ioPageTable) const;
    // Called at the end of Initialize, once the host's proxies exist: the place to add the
    // parameters and register their packets. A failure ends Initialize with its code.
    virtual AAX_Result EffectInit();

    // Raised by every host update that changes a value, on whichever host thread makes it.
    std::atomic<int32_t> mNumPlugInChanges{0};
    // Size answered by the last chunk-size request.
    mutable int32_t mChunkSize = 0;
    mutable AAX_CChunkDataParser mChunkParser;
    int32_t mNumChunkedParameters = 0;
    AAX_CPacketDispatcher mPacketDispatcher;
    AAX_CParameterManager mParameterManager;
    // Parameters left out of the chunk.
    std::set<std::string, std::less<>> mFilteredParameters;

private:
    // The one place an identifier becomes a parameter, so every per-parameter slot answers an
    // unknown identifier alike. The operation's own result is answered, or success when it has none.
    template <typename Operation>
    AAX_Result WithParameter(AAX_CParamID iParameterID, Operation&& operation) const;
    // As WithParameter, for slots that answer through an out pointer: a null one is refused
    // before the identifier is looked at.
    template <typename Answer, typename Operation>
    AAX_Result AnswerFromParameter(AAX_CParamID iParameterID, Answer* oAnswer, Operation&& operation) const;

    // Rebuilds the chunk parser's list from the current values.
    void BuildChunkData() const;
    bool IsFiltered(AAX_CParamID iParameterID) const;
    void DeleteHostProxies() noexcept;

    AAX_VController* mController = nullptr;
    AAX_VTransport* mTransport = nullptr;
    AAX_VAutomationDelegate* mAutomationDelegate = nullptr;
};
