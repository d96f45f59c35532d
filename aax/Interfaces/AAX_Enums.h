/*
 * Several blocks pack more than one field into one integer. Stem formats are built and taken apart
 * only through the three macros. Orientation, modifier and assertion values are bit flags that
 * callers combine with OR. Notification and curve identifiers are four ASCII characters, the first
 * in the most significant byte. AAX_CParameter reads the parameter-type and assertion-flag values.
 */
#pragma once

#include <cstdint>

// Enumerations and property numbers shared by the plug-in and the host. One enumeration per
// block; values the host relies on are fixed numbers, never positions.

// ---- Stem formats ----------------------------------------------------------------------------
// Layout index (signed) in the upper 16 bits, channel count in the lower 16.
#define AAX_STEM_FORMAT(aIndex, aChannelCount)                                                               \
    (static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(aIndex)) << 16) |                     \
                          (static_cast<uint32_t>(aChannelCount) & 0xFFFFu)))
// The index comes back signed through int16_t, so negative layouts survive the round trip.
// AAX_STEM_FORMAT(-100, 0) stores 0xFF9C in the upper half, giving 0xFF9C0000, and
// AAX_STEM_FORMAT_INDEX turns 0xFF9C back into -100.
#define AAX_STEM_FORMAT_INDEX(aStemFormat)                                                                   \
    (static_cast<int16_t>(static_cast<uint16_t>((static_cast<uint32_t>(aStemFormat) >> 16) & 0xFFFFu)))
// A channel count above 0xFFFF is masked to its low 16 bits when the format is built, so only
// counts up to 65535 read back unchanged.
#define AAX_STEM_FORMAT_CHANNEL_COUNT(aStemFormat)                                                           \
    (static_cast<uint16_t>(static_cast<uint32_t>(aStemFormat) & 0xFFFFu))

enum AAX_EStemFormat : int32_t
{
    // Stereo, for example, packs as (1 << 16) | 2 = 0x00010002, and Mono as 0x00000001.
    AAX_eStemFormat_Mono = AAX_STEM_FORMAT(0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT(1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT(2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT(3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT(4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT(5, 5),
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT(6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT(7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT(8, 7),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT(9, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT(10, 8),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT(11, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT(12, 8),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT(13, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT(14, 4),
    // The reserved entries hold indices 15 to 17 with a channel count of 0, so the count macro
    // reads 0 for each of them.
    AAX_eStemFormat_Reserved_1 = AAX_STEM_FORMAT(15, 0),
    AAX_eStemFormat_Reserved_2 = AAX_STEM_FORMAT(16, 0),
    AAX_eStemFormat_Reserved_3 = AAX_STEM_FORMAT(17, 0),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT(18, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT(19, 16),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT(20, 9),

    // This plain 21 is not built with AAX_STEM_FORMAT. The macros would read it as index 0 and
    // channel count 21.
    AAX_eStemFormatNum = 21, // number of layouts above, not a format

    AAX_eStemFormat_None = AAX_STEM_FORMAT(-100, 0),
    // Index -1 packs to 0xFFFF0000, which is -65536 as int32_t. None is likewise negative, so both
    // sort below every real layout.
    AAX_eStemFormat_Any = AAX_STEM_FORMAT(-1, 0),
    // Decoded through the macros, this value gives index 0x7FFF and channel count 0xFFFF.
    AAX_eStemFormat_INT32_MAX = 0x7FFFFFFF
};

// ---- Properties of descriptors and property maps -----------------------------------------------
enum AAX_EProperty : int32_t
{
    // Zero lies below AAX_eProperty_MinProp, so it is outside the range a property map holds.
    AAX_eProperty_NoID = 0,
    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_AudioSuite = 14,
    AAX_eProperty_PlugInID_TI = 15,

    // Pointer properties: process procedures and their companions.
    AAX_eProperty_NativeProcessProc = 36,
    // These identifiers sit beside NativeProcessProc and pair with the procedure types in
    // AAX_Callbacks.h: instance-init, then background.
    AAX_eProperty_NativeInstanceInitProc = 37,
    AAX_eProperty_NativeBackgroundProc = 38,
    AAX_eProperty_TIDLLFileName = 39,
    AAX_eProperty_TIProcessProc = 40,
    AAX_eProperty_TIInstanceInitProc = 41,
    AAX_eProperty_TIBackgroundProc = 42,

    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_NativeAudioBufferLength = 54,
    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_SupportsSideChainInput = 116,
    AAX_eProperty_Meter_Type = 200,
    AAX_eProperty_Meter_Orientation = 201,
    AAX_eProperty_Constraint_MultiMonoSupport = 304,

    // Lowest and highest identifiers a property map can hold.
    AAX_eProperty_MinProp = 10,
    // Every named property from 11 to 304 falls inside this range.
    AAX_eProperty_MaxProp = 401
};

// ---- Parameters ------------------------------------------------------------------------------
enum AAX_EParameterType : int32_t
{
    // AAX_CParameter uses this value to choose 2 default steps for a discrete parameter and 128
    // for any other type.
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};

// Orientation is a set of flags OR-ed together, so the parameter stores a plain integer.
enum AAX_EParameterOrientationBits : int32_t
{
    // Entries equal to 0 name the default side of each axis. A combination such as TopMinBottomMax
    // | RotaryWrapMode gives 1 | 8 = 9.
    AAX_eParameterOrientation_Default = 0,
    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1,
    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RightMinLeftMax = 2,
    AAX_eParameterOrientation_RotarySingleDotMode = 0,
    AAX_eParameterOrientation_RotaryBoostCutMode = 4,
    AAX_eParameterOrientation_RotaryWrapMode = 8,
    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 16
};
// OR-ing enumerators yields an int, so the combined flags are stored in this integer type rather
// than in the enum.
typedef int32_t AAX_EParameterOrientation;

// Who asked for a parameter update.
enum AAX_EUpdateSource : int32_t
{
    // Plain sequential codes, not flags: exactly one source is given per update.
    AAX_eUpdateSource_Unspecified = 0,
    AAX_eUpdateSource_Parameter = 1,
    AAX_eUpdateSource_Chunk = 2,
    AAX_eUpdateSource_Delay = 3
};

// ---- Meters ------------------------------------------------------------------------------------
enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input = 0,
    AAX_eMeterType_Output = 1,
    AAX_eMeterType_CLGain = 2,
    AAX_eMeterType_EGGain = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other = 5
};

enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_Default = 0,
    AAX_eMeterOrientation_TopRight = 1
};

// ---- Processing context fields ------------------------------------------------------------------
enum AAX_EDataInPortType : int32_t
{
    AAX_eDataInPortType_Unbuffered = 0,
    AAX_eDataInPortType_Buffered = 1,
    AAX_eDataInPortType_Incremental = 2
};

enum AAX_EPrivateDataOptions : int32_t
{
    AAX_ePrivateDataOptions_DefaultOptions = 0
};

enum AAX_EMIDINodeType : int32_t
{
    AAX_eMIDINodeType_LocalInput = 0,
    AAX_eMIDINodeType_LocalOutput = 1,
    AAX_eMIDINodeType_Global = 2,
    AAX_eMIDINodeType_Transport = 3
};

// Largest native block: 1 << AAX_eAudioBufferLength_Max samples.
enum AAX_EAudioBufferLengthNative : int32_t
{
    AAX_eAudioBufferLength_Undefined = -1,
    // The length is a power-of-two exponent, 1 << 10 = 1024 samples. Max equals that exponent, so
    // 1024 is the largest native block named here.
    AAX_eAudioBufferLength_1024 = 10,
    AAX_eAudioBufferLength_Max = 10
};

enum AAX_EResourceType : int32_t
{
    AAX_eResourceType_None = 0,
    AAX_eResourceType_PageTable = 1
};

// What an instance-initialisation procedure is told.
enum AAX_EComponentInstanceInitAction : int32_t
{
    // A single action per call of the instance-init procedure, passed as
    // AAX_EComponentInstanceInitAction.
    AAX_eComponentInstanceInitAction_AddingNewInstance = 0,
    AAX_eComponentInstanceInitAction_RemovingInstance = 1,
    AAX_eComponentInstanceInitAction_ResetInstance = 2
};

// ---- Host features -----------------------------------------------------------------------------
enum AAX_ESupportLevel : int32_t
{
    // Zero means no support level has been set yet, as distinct from Unsupported.
    AAX_eSupportLevel_Uninitialized = 0,
    AAX_eSupportLevel_Unsupported = 1,
    AAX_eSupportLevel_Supported = 2,
    AAX_eSupportLevel_Disabled = 3,
    AAX_eSupportLevel_ByProperty = 4
};

// ---- Views -------------------------------------------------------------------------------------
enum AAX_EViewContainer_Type : int32_t
{
    // Zero stands for having no native view container.
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_NSView = 1,
    AAX_eViewContainer_Type_UIView = 2,
    AAX_eViewContainer_Type_HWND = 3
};

enum AAX_EModifiers : int32_t
{
    AAX_eModifiers_None = 0,
    // One bit per modifier, combined with OR. For example, Shift | Command = 1 | 8 = 9.
    AAX_eModifiers_Shift = 1 << 0,
    AAX_eModifiers_Control = 1 << 1,
    AAX_eModifiers_Option = 1 << 2,
    AAX_eModifiers_Command = 1 << 3,
    AAX_eModifiers_SecondaryButton = 1 << 4,
    // Alt is the same bit as Option, 4, so the two cannot be told apart.
    AAX_eModifiers_Alt = AAX_eModifiers_Option
};

enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red = 0,
    AAX_eHighlightColor_Blue = 1,
    AAX_eHighlightColor_Green = 2,
    AAX_eHighlightColor_Yellow = 3,
    // This counts the four colours above and is not a colour itself.
    AAX_eHighlightColor_Num = 4
};

// ---- Transport ---------------------------------------------------------------------------------
enum AAX_EFrameRate : int32_t
{
    // Zero means no rate has been declared. The other rates are sequential codes and cannot be
    // combined.
    AAX_eFrameRate_Undeclared = 0,
    AAX_eFrameRate_24Frame = 1,
    AAX_eFrameRate_25Frame = 2,
    AAX_eFrameRate_2997NonDrop = 3,
    AAX_eFrameRate_2997DropFrame = 4,
    AAX_eFrameRate_30NonDrop = 5,
    AAX_eFrameRate_30DropFrame = 6,
    AAX_eFrameRate_23976 = 7,
    AAX_eFrameRate_47952 = 8,
    AAX_eFrameRate_48Frame = 9,
    AAX_eFrameRate_50Frame = 10,
    AAX_eFrameRate_5994NonDrop = 11,
    AAX_eFrameRate_5994DropFrame = 12,
    AAX_eFrameRate_60NonDrop = 13,
    AAX_eFrameRate_60DropFrame = 14,
    AAX_eFrameRate_100Frame = 15,
    AAX_eFrameRate_11988NonDrop = 16,
    AAX_eFrameRate_11988DropFrame = 17,
    AAX_eFrameRate_120NonDrop = 18,
    AAX_eFrameRate_120DropFrame = 19
};

enum AAX_EFeetFramesRate : int32_t
{
    AAX_eFeetFramesRate_23976 = 0,
    AAX_eFeetFramesRate_24 = 1,
    AAX_eFeetFramesRate_25 = 2
};

// ---- Notifications (four-character codes) ------------------------------------------------------
enum AAX_ENotificationEvent : uint32_t
{
    // Each byte is the ASCII code of one character, so these values equal the multi-character
    // literals shown beside them.
    AAX_eNotificationEvent_TrackNameChanged = 0x41785444,           // 'AxTD'
    AAX_eNotificationEvent_EnteringOfflineMode = 0x4178456F,        // 'AxEo'
    AAX_eNotificationEvent_ExitingOfflineMode = 0x4178586F,         // 'AxXo'
    AAX_eNotificationEvent_SideChainBeingConnected = 0x41785343,    // 'AxSC'
    AAX_eNotificationEvent_SideChainBeingDisconnected = 0x41785344, // 'AxSD'
    AAX_eNotificationEvent_ASProcessingState = 0x41535073,          // 'ASPs'
    AAX_eNotificationEvent_ASPreviewState = 0x41535076              // 'ASPv'
};

// Payload of AAX_eNotificationEvent_ASProcessingState.
enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_Stop = 0,
    AAX_eProcessingState_StartPass = 1,
    AAX_eProcessingState_EndPass = 2,
    AAX_eProcessingState_BeginPassGroup = 3,
    AAX_eProcessingState_EndPassGroup = 4
};

// ---- Curves ------------------------------------------------------------------------------------
enum AAX_ECurveType : uint32_t
{
    AAX_eCurveType_None = 0,
    // Like the notifications, each curve type packs four ASCII characters. None is the only value
    // that is zero.
    AAX_eCurveType_EQ = 0x41584551,       // 'AXEQ'
    AAX_eCurveType_Dynamics = 0x41584479, // 'AXDy'
    AAX_eCurveType_Reduction = 0x41585264 // 'AXRd'
};

// ---- Diagnostics -------------------------------------------------------------------------------
// Priority words of trace lines; their meaning is the host's.
enum AAX_ETracePriorityHost : int32_t
{
    AAX_eTracePriorityHost_None = 0,
    // Each priority is a single bit, from bit 24 for Lowest up to bit 28 for Critical.
    AAX_eTracePriorityHost_Lowest = 0x01000000,
    AAX_eTracePriorityHost_Low = 0x02000000,
    AAX_eTracePriorityHost_Normal = 0x04000000,
    AAX_eTracePriorityHost_High = 0x08000000,
    AAX_eTracePriorityHost_Critical = 0x10000000
};

// Flags of an assertion report.
enum AAX_EAssertFlags : int32_t
{
    AAX_eAssertFlags_Default = 0,
    // AAX_CParameter reports its assertions with Log alone. Log | Dialog = 3 asks for both.
    AAX_eAssertFlags_Log = 1 << 0,
    AAX_eAssertFlags_Dialog = 1 << 1
};

// ---- Text --------------------------------------------------------------------------------------
enum AAX_ETextEncoding : int32_t
{
    // Negative means no encoding is given, while UTF-8 takes the zero value.
    AAX_eTextEncoding_Undefined = -1,
    AAX_eTextEncoding_UTF8 = 0
};
