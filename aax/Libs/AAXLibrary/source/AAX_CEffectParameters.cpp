/*
 * Answers the host's parameter questions from the parameter manager, keeps the host proxies, and
 * saves and restores parameter values as a single controls chunk. Initialize discards earlier
 * parameters and proxies and builds controller, automation and transport proxies. It then wires
 * the parameter manager and packet dispatcher to them, runs the EffectInit hook and keeps the
 * master bypass out of chunks. GetChunkSize, GetChunk, SetChunk and CompareActiveChunk all refill
 * one shared chunk parser, and GetChunk only writes data whose size matches what GetChunkSize
 * stored. Value updates from the host mark dispatcher packets dirty and count real changes.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_CHostServices.h"
#include "AAX_CString.h"
#include "AAX_IParameter.h"
#include "AAX_Init.h"
#include "AAX_UIDs.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace
{
// The value type of a parameter, as its first answering reader tells.
enum class ValueKind
{
    none,
    floatValue,
    int32Value,
    boolValue,
    doubleValue,
    stringValue
};

// Only the member that kind names is meaningful; the others keep their defaults.
struct ParameterValue
{
    ValueKind kind = ValueKind::none;
    float floatValue = 0.0f;
    int32_t int32Value = 0;
    bool boolValue = false;
    double doubleValue = 0.0;
    AAX_CString stringValue;
};

ParameterValue readValue(const AAX_IParameter& parameter)
{
    // Readers are tried in the order float, int32, bool, double, string, and the first that
    // succeeds sets the kind, so a parameter answering both float and double is treated as float.
    ParameterValue value;
    if (parameter.GetValueAsFloat(&value.floatValue))
        value.kind = ValueKind::floatValue;
    else if (parameter.GetValueAsInt32(&value.int32Value))
        value.kind = ValueKind::int32Value;
    else if (parameter.GetValueAsBool(&value.boolValue))
        value.kind = ValueKind::boolValue;
    else if (parameter.GetValueAsDouble(&value.doubleValue))
        value.kind = ValueKind::doubleValue;
    else if (parameter.GetValueAsString(&value.stringValue))
        value.kind = ValueKind::stringValue;
    return value;
}

// A chunk's double as float, when float can hold it: narrowing a value beyond float's range
// (infinities included) is undefined. Not-a-number narrows to not-a-number.
bool narrowToFloat(double value, float& narrowed)
{
    // For example, 1e39 exceeds float's maximum and is refused, while 1e38 narrows.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    narrowed = static_cast<float>(value);
    return true;
}

// Hosts key their assertion reports on source file and line; these lines name the checks of this
// file and stay fixed whatever its layout.
constexpr int32_t kAssertLineChunkedParameters = 128;
constexpr int32_t kAssertLineCompareParameter = 667;
constexpr int32_t kAssertLineBuildParameter = 815;

void reportMissingParameter(int32_t line)
{
    // The failure is only logged, and callers go on with the next parameter.
    AAX_CHostServices::HandleAssertFailure(__FILE__, line, "NULL != parameter", AAX_eAssertFlags_Log);
}

// Room for 255 name characters plus a terminator in GetParameterNameOfLength.
constexpr size_t kNameOfLengthBufferSize = 256;
} // namespace

AAX_CEffectParameters::AAX_CEffectParameters() = default;

// Shared lookup for calls on a single parameter: an unknown identifier returns
// AAX_ERROR_INVALID_PARAMETER_ID without running the operation.
template <typename Operation>
AAX_Result AAX_CEffectParameters::WithParameter(AAX_CParamID iParameterID, Operation&& operation) const
{
    AAX_IParameter* const parameter = mParameterManager.GetParameterByID(iParameterID);
    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    // An operation that returns nothing counts as success; one that returns a result code has that
    // code passed straight back.
    if constexpr (std::is_void_v<decltype(operation(*parameter))>)
    {
        operation(*parameter);
        return AAX_SUCCESS;
    }
    else
        return operation(*parameter);
}

template <typename Answer, typename Operation>
AAX_Result AAX_CEffectParameters::AnswerFromParameter(AAX_CParamID iParameterID, Answer* oAnswer,
                                                      Operation&& operation) const
{
    // The output pointer is checked before the lookup, so a null output with an unknown identifier
    // reports the null argument.
    if (oAnswer == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    return WithParameter(iParameterID,
                         [&](const AAX_IParameter& parameter) { return operation(parameter, *oAnswer); });
}

AAX_CEffectParameters::~AAX_CEffectParameters()
{
    // A host that releases the object without uninitialising it would otherwise leave the
    // proxies, and the host references they hold, behind. The parameters go first: they
    // unregister themselves from the automation delegate.
    mParameterManager.RemoveAllParameters();
    DeleteHostProxies();
}

void AAX_CEffectParameters::DeleteHostProxies() noexcept
{
    // The manager and dispatcher are reset to null before the proxies they were initialised with
    // are deleted, so they are not left holding those proxies.
    mParameterManager.Initialize(nullptr);
    mPacketDispatcher.Initialize(nullptr, this);
    delete mController;
    mController = nullptr;
    delete mAutomationDelegate;
    mAutomationDelegate = nullptr;
    delete mTransport;
    mTransport = nullptr;
}

AAX_Result AAX_CEffectParameters::Initialize(IACFUnknown* iController)
{
    // Parameters are removed before the proxies, the same order the destructor uses, so a second
    // Initialize starts from nothing.
    mParameterManager.RemoveAllParameters();
    DeleteHostProxies();

    // A controller without a component factory makes the proxy throw; the failure must end
    // here, as a result code, instead of travelling into the host.
    try
    {
        mController = new AAX_VController(iController);
    }
    catch (acfResult)
    {
        return AAX_ERROR_ACF_ERROR;
    }

    IACFUnknown* automationObject = nullptr;
    if (iController != nullptr)
    {
        void* raw = nullptr;
        // If the query fails, the automation proxy is still built, from a null object.
        if (iController->QueryInterface(IID_IAAXAutomationDelegateV1, &raw) == ACF_OK)
            automationObject = static_cast<IACFUnknown*>(raw);
    }
    mAutomationDelegate = new AAX_VAutomationDelegate(automationObject);
    // Gives back the reference the query added, once the proxy has been built from it.
    if (automationObject != nullptr)
        automationObject->Release();

    mTransport = new AAX_VTransport(iController);

    // Both are wired before EffectInit runs, so anything it sets up can already reach the
    // automation and controller proxies.
    mParameterManager.Initialize(mAutomationDelegate);
    mPacketDispatcher.Initialize(mController, this);

    const AAX_Result initResult = EffectInit();
    // A failing EffectInit returns with the proxies in place, but before the bypass is filtered
    // and the chunked count is set.
    if (initResult != AAX_SUCCESS)
        return initResult;

    AAX_CString bypassID;
    GetMasterBypassParameter(&bypassID);
    // The bypass identifier, or an empty identifier when no bypass parameter exists, is kept out
    // of every chunk.
    mFilteredParameters.emplace(bypassID.Get());

    int32_t numParameters = 0;
    GetNumberOfParameters(&numParameters);
    if (numParameters > 0)
    {
        // For example, five parameters with the bypass filtered give four chunked parameters; a
        // negative result is only logged.
        mNumChunkedParameters = numParameters - static_cast<int32_t>(mFilteredParameters.size());
        if (mNumChunkedParameters < 0)
            AAX_CHostServices::HandleAssertFailure(__FILE__, kAssertLineChunkedParameters,
                                                   "mNumChunkedParameters >= 0", AAX_eAssertFlags_Log);
    }
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    mParameterManager.RemoveAllParameters();
    DeleteHostProxies();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::NotificationReceived(AAX_CTypeID iNotificationType,
                                                       const void* iNotificationData,
                                                       uint32_t iNotificationDataSize)
{
    if (iNotificationType != AAX_eNotificationEvent_ASPreviewState)
        return AAX_SUCCESS;
    // Data shorter than an int32 is ignored, and memcpy reads it without assuming any alignment.
    if (iNotificationData == nullptr || iNotificationDataSize < sizeof(int32_t))
        return AAX_SUCCESS;

    // Only an effect with a preview parameter reacts, and its bool follows whether the state is
    // non-zero.
    if (AAX_IParameter* const preview = mParameterManager.GetParameterByID(cPreviewID))
    {
        int32_t previewState = 0;
        std::memcpy(&previewState, iNotificationData, sizeof previewState);
        preview->SetValueWithBool(previewState != 0);
    }
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfParameters(int32_t* oNumControls) const
{
    if (oNumControls == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oNumControls = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter(AAX_IString* oIDString) const
{
    if (oIDString == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // Reports cDefaultMasterBypassID only when a parameter with that identifier exists; otherwise
    // the identifier is empty.
    const bool hasBypass = mParameterManager.GetParameterByID(cDefaultMasterBypassID) != nullptr;
    const AAX_CString identifier(hasBypass ? cDefaultMasterBypassID : "");
    *oIDString = static_cast<const AAX_IString&>(identifier);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable(AAX_CParamID iParameterID,
                                                            AAX_CBoolean* oAutomatable) const
{
    if (oAutomatable == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // Cleared before the lookup, so an unknown identifier reads as not automatable.
    *oAutomatable = false;
    return WithParameter(iParameterID,
                         [&](const AAX_IParameter& parameter) { *oAutomatable = parameter.Automatable(); });
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps(AAX_CParamID iParameterID,
                                                            int32_t* oNumSteps) const
{
    return AnswerFromParameter(iParameterID, oNumSteps,
                               [](const AAX_IParameter& parameter, int32_t& numSteps) -> AAX_Result
                               {
                                   const uint32_t steps = parameter.GetNumberOfSteps();
                                   // A step count above INT32_MAX, such as 3,000,000,000, cannot
                                   // be returned as int32 and gives an overflow error instead.
                                   if (steps > static_cast<uint32_t>(INT32_MAX))
                                       return AAX_ERROR_SIGNED_INT_OVERFLOW;
                                   numSteps = static_cast<int32_t>(steps);
                                   return AAX_SUCCESS;
                               });
}

AAX_Result AAX_CEffectParameters::GetParameterName(AAX_CParamID iParameterID, AAX_IString* oName) const
{
    if (oName == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // An unknown identifier still succeeds, with an empty name.
    if (const AAX_IParameter* const parameter = mParameterManager.GetParameterByID(iParameterID))
        *oName = static_cast<const AAX_IString&>(parameter->Name());
    else
        *oName = "";
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength(AAX_CParamID iParameterID, AAX_IString* oName,
                                                           int32_t iNameLength) const
{
    // A null output is reported here as a string conversion error rather than a null argument.
    if (oName == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const AAX_IParameter* const parameter = mParameterManager.GetParameterByID(iParameterID);
    // An unknown identifier succeeds with an empty name.
    if (parameter == nullptr)
    {
        oName->Set("");
        return AAX_SUCCESS;
    }

    // A name may hold several variants of different lengths, one per line; the longest variant
    // that fits wins, and without one the whole text is cut to the length.
    char text[kNameOfLengthBufferSize] = {};
    const char* const fullName = parameter->ShortenedName(iNameLength).Get();
    // A name longer than 255 characters is cut before it is split.
    const size_t textLength = std::min(std::strlen(fullName), kNameOfLengthBufferSize - 1);
    std::memcpy(text, fullName, textLength);

    std::vector<std::string_view> lines;
    const std::string_view whole(text, textLength);
    // Splits on newlines. Consecutive newlines give empty lines, which never win, and a trailing
    // newline adds no line.
    for (size_t start = 0; start < whole.size();)
    {
        const size_t end = std::min(whole.find('\n', start), whole.size());
        lines.push_back(whole.substr(start, end - start));
        start = end + 1;
    }

    size_t bestLength = 0;
    bool chosen = false;
    for (const std::string_view line : lines)
    {
        // The strict comparison keeps the first of equally long lines. For example,
        // "Frequency\nFreq\nF" with length 5 gives "Freq", and with length 1 gives "F".
        if (line.size() > bestLength && static_cast<int64_t>(line.size()) <= iNameLength)
        {
            bestLength = line.size();
            chosen = true;
            oName->Set(std::string(line).c_str());
        }
    }

    // When nothing fits, the whole text is cut instead: "Frequency\nFreq" with length 3 becomes
    // "Fre". An empty name leaves the output untouched.
    if (!chosen && !lines.empty())
    {
        if (iNameLength <= 0)
            oName->Set("");
        else
            oName->Set(std::string(whole.substr(0, std::min(static_cast<size_t>(iNameLength), whole.size())))
                           .c_str());
    }
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue(AAX_CParamID iParameterID,
                                                                     double* oValue) const
{
    return AnswerFromParameter(iParameterID, oValue,
                               [](const AAX_IParameter& parameter, double& answer)
                               { answer = parameter.GetNormalizedDefaultValue(); });
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalizedValue(AAX_CParamID iParameterID, double iValue)
{
    return WithParameter(iParameterID,
                         [&](AAX_IParameter& parameter) { parameter.SetNormalizedDefaultValue(iValue); });
}

AAX_Result AAX_CEffectParameters::GetParameterType(AAX_CParamID iParameterID,
                                                   AAX_EParameterType* oParameterType) const
{
    return AnswerFromParameter(iParameterID, oParameterType,
                               [](const AAX_IParameter& parameter, AAX_EParameterType& answer)
                               { answer = parameter.GetType(); });
}

AAX_Result
AAX_CEffectParameters::GetParameterOrientation(AAX_CParamID iParameterID,
                                               AAX_EParameterOrientation* oParameterOrientation) const
{
    return AnswerFromParameter(iParameterID, oParameterOrientation,
                               [](const AAX_IParameter& parameter, AAX_EParameterOrientation& answer)
                               { answer = parameter.GetOrientation(); });
}

AAX_Result AAX_CEffectParameters::GetParameter(AAX_CParamID iParameterID, AAX_IParameter** oParameter)
{
    if (oParameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oParameter = mParameterManager.GetParameterByID(iParameterID);
    return *oParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex(AAX_CParamID iParameterID, int32_t* oControlIndex) const
{
    if (oControlIndex == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oControlIndex = -1;
    // A null identifier is refused before strcmp is reached, leaving -1 in the output.
    if (iParameterID == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const int32_t count = mParameterManager.NumParameters();
    // A linear scan; the first parameter with an equal identifier gives the index.
    for (int32_t index = 0; index < count; ++index)
    {
        const AAX_IParameter* const parameter = mParameterManager.GetParameter(index);
        if (parameter != nullptr && std::strcmp(parameter->Identifier(), iParameterID) == 0)
        {
            *oControlIndex = index;
            return AAX_SUCCESS;
        }
    }
    return AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex(int32_t iControlIndex,
                                                          AAX_IString* oParameterIDString) const
{
    if (oParameterIDString == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // An index the manager cannot resolve gives an empty identifier and an error.
    if (const AAX_IParameter* const parameter = mParameterManager.GetParameter(iControlIndex))
    {
        *oParameterIDString = parameter->Identifier();
        return AAX_SUCCESS;
    }
    *oParameterIDString = "";
    return AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterValueInfo(AAX_CParamID, int32_t, int32_t* oValue) const
{
    if (oValue != nullptr)
        *oValue = 0;
    // The output, when one is given, is zeroed even though the call reports that it is
    // unimplemented.
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString(AAX_CParamID iParameterID, double* oValue,
                                                              const AAX_IString& iValueString) const
{
    // The host's string is copied into an AAX_CString before the lookup, because the parameter's
    // converter takes that type.
    const AAX_CString text(iValueString);
    return AnswerFromParameter(iParameterID, oValue,
                               [&](const AAX_IParameter& parameter, double& value)
                               {
                                   return parameter.GetNormalizedValueFromString(text, &value)
                                              ? AAX_SUCCESS
                                              : AAX_ERROR_INVALID_STRING_CONVERSION;
                               });
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue(AAX_CParamID iParameterID, double iValue,
                                                              AAX_IString* oValueString,
                                                              int32_t iMaxLength) const
{
    return AnswerFromParameter(iParameterID, oValueString,
                               [&](const AAX_IParameter& parameter, AAX_IString& valueString)
                               {
                                   AAX_CString text;
                                   // If the conversion fails, the output string is left unchanged.
                                   if (!parameter.GetStringFromNormalizedValue(iValue, iMaxLength, text))
                                       return AAX_ERROR_INVALID_STRING_CONVERSION;
                                   valueString = static_cast<const AAX_IString&>(text);
                                   return AAX_SUCCESS;
                               });
}

AAX_Result AAX_CEffectParameters::GetParameterValueString(AAX_CParamID iParameterID,
                                                          AAX_IString* oValueString, int32_t iMaxLength) const
{
    return AnswerFromParameter(iParameterID, oValueString,
                               [&](const AAX_IParameter& parameter, AAX_IString& valueString)
                               {
                                   AAX_CString text;
                                   // The parameter's own answer is ignored, so any known
                                   // identifier succeeds.
                                   parameter.GetValueString(iMaxLength, &text);
                                   valueString = static_cast<const AAX_IString&>(text);
                               });
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue(AAX_CParamID iParameterID,
                                                              double* oValuePtr) const
{
    return AnswerFromParameter(iParameterID, oValuePtr,
                               [](const AAX_IParameter& parameter, double& answer)
                               { answer = parameter.GetNormalizedValue(); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue(AAX_CParamID iParameterID, double iValue)
{
    return WithParameter(iParameterID,
                         [&](AAX_IParameter& parameter) { parameter.SetNormalizedValue(iValue); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative(AAX_CParamID iParameterID, double iValue)
{
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue(iParameterID, &current);
    if (result != AAX_SUCCESS)
        return result;
    // The new value is clamped to [0, 1]: a current 0.9 plus 0.25 sets 1.0. It goes through the
    // plain setter, so unlike UpdateParameterNormalizedRelative it does not reach the dispatcher
    // or the change counter here.
    return SetParameterNormalizedValue(iParameterID, std::max(0.0, std::min(1.0, current + iValue)));
}

AAX_Result AAX_CEffectParameters::TouchParameter(AAX_CParamID iParameterID)
{
    return WithParameter(iParameterID, [&](AAX_IParameter& parameter) { parameter.Touch(); });
}

AAX_Result AAX_CEffectParameters::ReleaseParameter(AAX_CParamID iParameterID)
{
    return WithParameter(iParameterID, [&](AAX_IParameter& parameter) { parameter.Release(); });
}

// Touch state from the host is accepted and ignored by default.
AAX_Result AAX_CEffectParameters::UpdateParameterTouch(AAX_CParamID, AAX_CBoolean)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue(AAX_CParamID iParameterID, double iValue,
                                                                 AAX_EUpdateSource)
{
    return WithParameter(iParameterID,
                         [&](AAX_IParameter& parameter)
                         {
                             // Compared as stored: a value the parameter cannot tell apart from the old one
                             // is no change.
                             const double previous = parameter.GetNormalizedValue();
                             parameter.UpdateNormalizedValue(iValue);
                             const double current = parameter.GetNormalizedValue();
                             // The packet is marked dirty even when the value did not change, and
                             // its result is what the caller receives.
                             const AAX_Result result = mPacketDispatcher.SetDirty(iParameterID);
                             if (!(current == previous))
                                 mNumPlugInChanges.fetch_add(1);
                             return result;
                         });
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedRelative(AAX_CParamID iParameterID, double iValue)
{
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue(iParameterID, &current);
    if (result != AAX_SUCCESS)
        return result;
    // Uses the same clamping as SetParameterNormalizedRelative but is applied as a host update, so
    // it marks the packet dirty and may count a change.
    return UpdateParameterNormalizedValue(iParameterID, std::max(0.0, std::min(1.0, current + iValue)),
                                          AAX_eUpdateSource_Unspecified);
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients()
{
    // Hands what UpdateParameterNormalizedValue marked dirty to the packet dispatcher.
    return mPacketDispatcher.Dispatch();
}

AAX_Result AAX_CEffectParameters::ResetFieldData(AAX_CFieldIndex, void* oData, uint32_t iDataSize) const
{
    // A null buffer is accepted only when no bytes are asked for; otherwise iDataSize bytes are
    // zero-filled.
    if (oData == nullptr)
        return iDataSize == 0 ? AAX_SUCCESS : AAX_ERROR_NULL_ARGUMENT;
    std::memset(oData, 0, iDataSize);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks(int32_t* oNumChunks) const
{
    if (oNumChunks == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oNumChunks = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex(int32_t iIndex, AAX_CTypeID* oChunkID) const
{
    if (oChunkID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // Only index 0 exists; any other index gets chunk ID 0 and an error.
    if (iIndex != 0)
    {
        *oChunkID = 0;
        return AAX_ERROR_INVALID_CHUNK_INDEX;
    }
    *oChunkID = kControlsChunkID;
    return AAX_SUCCESS;
}

bool AAX_CEffectParameters::IsFiltered(AAX_CParamID iParameterID) const
{
    // A null identifier is looked up as the empty string, which is in the set when no bypass
    // parameter exists.
    return mFilteredParameters.find(std::string_view(iParameterID != nullptr ? iParameterID : "")) !=
           mFilteredParameters.end();
}

void AAX_CEffectParameters::BuildChunkData() const
{
    // The parser is refilled from the current values every time, since SetChunk and
    // CompareActiveChunk load host chunks into the same parser.
    mChunkParser.Clear();

    int32_t numParameters = 0;
    GetNumberOfParameters(&numParameters);
    for (int32_t index = 0; index < numParameters; ++index)
    {
        const AAX_IParameter* const parameter = mParameterManager.GetParameter(index);
        if (parameter == nullptr)
        {
            reportMissingParameter(kAssertLineBuildParameter);
            continue;
        }
        const AAX_CParamID identifier = parameter->Identifier();
        if (IsFiltered(identifier))
            continue;

        const ParameterValue value = readValue(*parameter);
        switch (value.kind)
        {
        case ValueKind::floatValue:
            // Floats are written as doubles, so SetChunk and CompareActiveChunk read them back
            // with FindDouble and narrow them again.
            mChunkParser.AddDouble(identifier, static_cast<double>(value.floatValue));
            break;
        case ValueKind::int32Value:
            mChunkParser.AddInt32(identifier, value.int32Value);
            break;
        case ValueKind::boolValue:
            // Booleans are stored as the int32 values 0 or 1.
            mChunkParser.AddInt32(identifier, value.boolValue ? 1 : 0);
            break;
        case ValueKind::doubleValue:
            mChunkParser.AddDouble(identifier, value.doubleValue);
            break;
        case ValueKind::stringValue:
            mChunkParser.AddString(identifier, value.stringValue);
            break;
        case ValueKind::none:
            // A parameter that no reader answers for is left out of the chunk.
            break;
        }
    }
}

AAX_Result AAX_CEffectParameters::GetChunkSize(AAX_CTypeID iChunkID, uint32_t* oSize) const
{
    if (oSize == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    if (iChunkID != kControlsChunkID)
    {
        *oSize = 0;
        return AAX_ERROR_INVALID_CHUNK_ID;
    }

    BuildChunkData();
    // The size is remembered for GetChunk, which refuses data of any other size. The -1 reported
    // on overflow becomes an error here.
    mChunkSize = mChunkParser.GetChunkDataSize();
    if (mChunkSize < 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;
    *oSize = static_cast<uint32_t>(mChunkSize);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk(AAX_CTypeID iChunkID, AAX_SPlugInChunk* oChunk) const
{
    if (iChunkID != kControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    if (oChunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The host made room for the size it was told; data of any other size must not be written.
    BuildChunkData();
    // A stored size of zero is refused as well.
    if (mChunkParser.GetChunkDataSize() != mChunkSize || mChunkSize == 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    oChunk->fVersion = mChunkParser.GetChunkVersion();
    std::memset(oChunk->fName, 0, sizeof oChunk->fName);
    // The name field is zero-filled first and the copy stops one byte short of its end, so the
    // name always ends in a terminator.
    std::strncpy(reinterpret_cast<char*>(oChunk->fName), kControlsChunkName, sizeof oChunk->fName - 1);
    return mChunkParser.GetChunkData(oChunk);
}

AAX_Result AAX_CEffectParameters::SetChunk(AAX_CTypeID iChunkID, const AAX_SPlugInChunk* iChunk)
{
    if (iChunkID != kControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    if (iChunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // Loading replaces whatever BuildChunkData left in the shared parser.
    mChunkParser.LoadChunk(iChunk);

    int32_t numParameters = 0;
    GetNumberOfParameters(&numParameters);
    // Each parameter looks up its own identifier with the reader that matches its current kind.
    // Chunk entries no parameter asks for, and entries stored under another kind, are ignored.
    for (int32_t index = 0; index < numParameters; ++index)
    {
        AAX_IParameter* const parameter = mParameterManager.GetParameter(index);
        if (parameter == nullptr)
            continue;
        const AAX_CParamID identifier = parameter->Identifier();
        if (IsFiltered(identifier))
            continue;

        // A value missing from the chunk, or one no parameter can hold (not a finite number),
        // leaves the parameter as it is.
        switch (readValue(*parameter).kind)
        {
        case ValueKind::floatValue:
        {
            double stored = 0.0;
            float value = 0.0f;
            // For example, a stored 1e39 is finite but beyond float's range, so the parameter
            // keeps its value.
            if (mChunkParser.FindDouble(identifier, &stored) && std::isfinite(stored) &&
                narrowToFloat(stored, value))
                parameter->SetValueWithFloat(value);
            break;
        }
        case ValueKind::int32Value:
        {
            int32_t stored = 0;
            if (mChunkParser.FindInt32(identifier, &stored))
                parameter->SetValueWithInt32(stored);
            break;
        }
        case ValueKind::boolValue:
        {
            int32_t stored = 0;
            // Any non-zero stored integer turns the bool on.
            if (mChunkParser.FindInt32(identifier, &stored))
                parameter->SetValueWithBool(stored != 0);
            break;
        }
        case ValueKind::doubleValue:
        {
            double stored = 0.0;
            if (mChunkParser.FindDouble(identifier, &stored) && std::isfinite(stored))
                parameter->SetValueWithDouble(stored);
            break;
        }
        case ValueKind::stringValue:
        {
            AAX_CString stored;
            if (mChunkParser.FindString(identifier, &stored))
                parameter->SetValueWithString(stored);
            break;
        }
        case ValueKind::none:
            break;
        }
    }
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::CompareActiveChunk(const AAX_SPlugInChunk* iChunkP,
                                                     AAX_CBoolean* oIsEqual) const
{
    if (oIsEqual == nullptr || iChunkP == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // A chunk with another ID is reported as equal without being examined.
    if (iChunkP->fChunkID != kControlsChunkID)
    {
        *oIsEqual = true;
        return AAX_SUCCESS;
    }

    *oIsEqual = false;
    // This overwrites the shared parser, so whatever BuildChunkData put there is gone.
    mChunkParser.LoadChunk(iChunkP);
    int32_t numParameters = 0;
    GetNumberOfParameters(&numParameters);
    // With no parameters, nothing can differ.
    if (numParameters <= 0)
    {
        *oIsEqual = true;
        return AAX_SUCCESS;
    }

    for (int32_t index = 0; index < numParameters; ++index)
    {
        const AAX_IParameter* const parameter = mParameterManager.GetParameter(index);
        if (parameter == nullptr)
        {
            reportMissingParameter(kAssertLineCompareParameter);
            continue;
        }
        const AAX_CParamID identifier = parameter->Identifier();
        if (IsFiltered(identifier))
            continue;

        const ParameterValue current = readValue(*parameter);
        bool matches = false;
        switch (current.kind)
        {
        case ValueKind::floatValue:
        {
            double stored = 0.0;
            float value = 0.0f;
            // A value float cannot hold differs from every value the parameter can hold.
            matches = mChunkParser.FindDouble(identifier, &stored) && narrowToFloat(stored, value) &&
                      value == current.floatValue;
            break;
        }
        case ValueKind::int32Value:
        {
            int32_t stored = 0;
            matches = mChunkParser.FindInt32(identifier, &stored) && stored == current.int32Value;
            break;
        }
        case ValueKind::boolValue:
        {
            int32_t stored = 0;
            matches = mChunkParser.FindInt32(identifier, &stored) && (stored != 0) == current.boolValue;
            break;
        }
        // For example, a stored 0.1 and a current 0.1000000001 narrow to the same float and match,
        // while 1e39 matches only 1e39.
        case ValueKind::doubleValue:
        {
            double stored = 0.0;
            float storedNarrowed = 0.0f;
            float currentNarrowed = 0.0f;
            // Compared at float precision where float holds both; beyond its range only an
            // identical value matches.
            if (!mChunkParser.FindDouble(identifier, &stored))
                matches = false;
            else if (narrowToFloat(stored, storedNarrowed) &&
                     narrowToFloat(current.doubleValue, currentNarrowed))
                matches = storedNarrowed == currentNarrowed;
            else
                matches = stored == current.doubleValue;
            break;
        }
        case ValueKind::stringValue:
        {
            AAX_CString stored;
            // Strings must be equal in full.
            matches = mChunkParser.FindString(identifier, &stored) && !(stored != current.stringValue.Get());
            break;
        }
        case ValueKind::none:
            matches = false;
            break;
        }
        // The first parameter that does not match ends the comparison with the answer false; a
        // parameter missing from the chunk counts as a mismatch.
        if (!matches)
            return AAX_SUCCESS;
    }
    *oIsEqual = true;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges(int32_t* oNumChanges) const
{
    if (oNumChanges == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    const int32_t changes = mNumPlugInChanges.load();
    // A negative count leaves the output as it was, while the call still succeeds.
    if (changes >= 0)
        *oNumChanges = changes;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::TimerWakeup()
{
    AAXRunPlatformIdle();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveData(AAX_CTypeID, const float*, uint32_t, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCustomData(AAX_CTypeID, uint32_t, void*, uint32_t* oDataWritten) const
{
    if (oDataWritten != nullptr)
        *oDataWritten = 0;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetCustomData(AAX_CTypeID, uint32_t, const void*)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::DoMIDITransfers()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::RenderAudio_Hybrid(AAX_SHybridRenderInfo*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::UpdateMIDINodes(AAX_CFieldIndex, AAX_CMidiPacket&)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateControlMIDINodes(AAX_CTypeID, AAX_CMidiPacket&)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds(AAX_CTypeID, uint32_t*, uint32_t*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange(AAX_CTypeID, float*, float*, float*, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::UpdatePageTable(uint32_t iTableType, int32_t iTablePageSize, IACFUnknown*,
                                                  IACFUnknown* ioPageTableUnknown) const
{
    // The host's page table object is wrapped for the duration of the call; a table the wrapper
    // does not support counts as success with nothing done.
    AAX_VPageTable pageTable(ioPageTableUnknown);
    if (!pageTable.IsSupported())
        return AAX_SUCCESS;
    return UpdatePageTable(iTableType, iTablePageSize, pageTable);
}

AAX_Result AAX_CEffectParameters::UpdatePageTable(uint32_t, int32_t, AAX_IPageTable&) const
{
    // Default for the typed overload: an effect without its own override answers unimplemented.
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::EffectInit()
{
    // Hook that Initialize calls once the proxies are wired; any result other than success ends
    // Initialize early.
    return AAX_SUCCESS;
}

AAX_IController* AAX_CEffectParameters::Controller() noexcept
{
    // Null after Uninitialize, because DeleteHostProxies clears it.
    return mController;
}

const AAX_IController* AAX_CEffectParameters::Controller() const noexcept
{
    return mController;
}

AAX_ITransport* AAX_CEffectParameters::Transport() noexcept
{
    // Also null after Uninitialize, because DeleteHostProxies clears it.
    return mTransport;
}

const AAX_ITransport* AAX_CEffectParameters::Transport() const noexcept
{
    return mTransport;
}
