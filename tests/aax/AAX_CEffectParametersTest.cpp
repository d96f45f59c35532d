/*
 * Tests an AAX effect-parameters base through a test effect with Gain, Mix and a master-bypass
 * parameter. It covers initialization and its failure paths, lookups by identifier and index,
 * clamped value changes, text conversion, fixed answers and the kElck state chunk. Most tests use
 * a fixture whose set requests take effect at once. The recording-automation test at the end shows
 * the opposite: restoring a chunk only posts requests to the host. Chunks are taken the way a host
 * takes them, size first and then data, into ChunkBuffer records. AAX_CChunkDataParser reads or
 * builds them to check which parameters are saved, compared and restored.
 */
#include "AAX_CChunkDataParser.h"
#include "EffectTestSupport.h"
#include "PlatformIdleCounter.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace
{
using aaxtest::Held;
using aaxtest::HostSide;
using aaxtest::TestEffect;

// The only chunk identifier the effect reports (index 0) and accepts for its state; kJuce is used
// as one it refuses with AAX_ERROR_INVALID_CHUNK_ID.
constexpr AAX_CTypeID kElck = 0x656C636B;
constexpr AAX_CTypeID kJuce = 0x6A756365;

// A host chunk record with room for `dataBytes` of data.
struct ChunkBuffer
{
    // The size is the header up to fData, plus the data bytes, plus one spare byte, all
    // zero-filled so header fields read zero until set; e.g. dataBytes 64 gives offsetof(fData) +
    // 65 bytes. The garbage test stops before the spare byte, so it stays zero.
    explicit ChunkBuffer(uint32_t dataBytes) : bytes(offsetof(AAX_SPlugInChunk, fData) + dataBytes + 1, 0) {}
    // Views the byte vector as the chunk header, so the pointer is valid only while bytes is not
    // resized; copying a ChunkBuffer copies the vector, giving each copy its own record.
    AAX_SPlugInChunk* chunk() { return reinterpret_cast<AAX_SPlugInChunk*>(bytes.data()); }
    std::vector<unsigned char> bytes;
};

class EffectParametersTest : public ::testing::Test
{
protected:
    // Because SetUp asserts on Initialize, every TEST_F below starts from an initialized effect,
    // and a failed start stops the test before its checks run.
    void SetUp() override
    {
        host.answerFor(*effect);
        host.answerFor(*effect);
        ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
    }

    double normalized(const char* id) const
    {
        // The start value of -1 lies outside the unit range, so a lookup that fails without
        // writing shows up in the caller's check; the EXPECT records the failure but the helper
        // still returns.
        double value = -1.0;
        EXPECT_EQ(effect->GetParameterNormalizedValue(id, &value), AAX_SUCCESS);
        return value;
    }

    // The 'elck' chunk as the host takes it: size first, then the data.
    ChunkBuffer takeChunk() const
    {
        // GetChunk refuses with AAX_ERROR_INCORRECT_CHUNK_SIZE unless GetChunkSize came first (see
        // GetChunkNeedsTheSizeRequestFirst), so the size is asked for before the buffer exists.
        uint32_t size = 0;
        EXPECT_EQ(effect->GetChunkSize(kElck, &size), AAX_SUCCESS);
        ChunkBuffer buffer(size);
        // The header carries kElck so the record can later be passed back to SetChunk or
        // CompareActiveChunk, which treat a record of another identifier differently.
        buffer.chunk()->fChunkID = kElck;
        EXPECT_EQ(effect->GetChunk(kElck, buffer.chunk()), AAX_SUCCESS);
        return buffer;
    }

    // Without an automation delegate values are stored at once, as in a host that accepts every
    // request straight away.
    HostSide host;
    // Held owns the effect for the fixture's lifetime;
    // HostReferencesAreGivenBackEvenWithoutUninitialize shows that destroying it gives back the
    // host references Initialize took.
    Held<TestEffect> effect{new TestEffect()};
};

TEST_F(EffectParametersTest, InitializeRunsTheHookAndFiltersTheMasterBypassFromTheChunk)
{
    EXPECT_EQ(effect->effectInitCalls, 1);
    EXPECT_NE(effect->Controller(), nullptr);
    EXPECT_NE(effect->Transport(), nullptr);

    int32_t count = 0;
    EXPECT_EQ(effect->GetNumberOfParameters(&count), AAX_SUCCESS);
    // Three parameters are registered, but chunkedParameters is 2 because the master bypass is
    // left out of the saved state.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(effect->chunkedParameters(), 2);

    AAX_CString bypass;
    EXPECT_EQ(effect->GetMasterBypassParameter(&bypass), AAX_SUCCESS);
    EXPECT_STREQ(bypass.Get(), "MasterBypassID");
}

TEST(EffectParametersInitTest, WithoutBypassTheMasterBypassIdentifierIsEmpty)
{
    HostSide host;
    // With false the effect is built so that the bypass identifier comes back empty; "stale"
    // proves the call overwrites the string rather than leaving it.
    Held<TestEffect> effect(new TestEffect(false));
    host.answerFor(*effect);
    ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
    AAX_CString bypass("stale");
    EXPECT_EQ(effect->GetMasterBypassParameter(&bypass), AAX_SUCCESS);
    EXPECT_STREQ(bypass.Get(), "");
}

TEST(EffectParametersInitTest, FailingHookEndsInitializeWithItsCode)
{
    HostSide host;
    Held<TestEffect> effect(new TestEffect());
    // Set before Initialize, so the hook's code becomes Initialize's result.
    effect->effectInitResult = AAX_ERROR_UNIMPLEMENTED;
    host.answerFor(*effect);
    EXPECT_EQ(effect->Initialize(host.unknown()), AAX_ERROR_UNIMPLEMENTED);
    // The -1 preset shows GetNumberOfParameters wrote a value; 0 means no parameters remain
    // registered after the hook failed.
    int32_t count = -1;
    effect->GetNumberOfParameters(&count);
    EXPECT_EQ(count, 0);
}

TEST(EffectParametersInitTest, ControllerWithoutComponentFactoryIsAnErrorCodeNotAnException)
{
    // With this host Initialize must report AAX_ERROR_ACF_ERROR instead of throwing. It fails
    // before the effect's hook runs (effectInitCalls stays 0) and keeps no controller.
    HostSide host(HostSide::Automation::responding, false);
    Held<TestEffect> effect(new TestEffect());
    AAX_Result result = AAX_SUCCESS;
    EXPECT_NO_THROW(result = effect->Initialize(host.unknown()));
    EXPECT_EQ(result, AAX_ERROR_ACF_ERROR);
    EXPECT_EQ(effect->effectInitCalls, 0);
    EXPECT_EQ(effect->Controller(), nullptr);
}

TEST(EffectParametersInitTest, HostReferencesAreGivenBackEvenWithoutUninitialize)
{
    HostSide host(HostSide::Automation::recording);
    // Counts are read before the effect exists, so after the inner scope they must return exactly
    // to these baselines.
    const acfUInt32 controllerRefs = host.controller->refCount();
    const acfUInt32 automationRefs = host.automation->refCount();
    {
        Held<TestEffect> effect(new TestEffect());
        host.answerFor(*effect);
        ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
        EXPECT_GT(host.controller->refCount(), controllerRefs);
        EXPECT_GT(host.automation->refCount(), automationRefs);
    }
    // The closing brace destroys the effect through Held, which must release both references
    // although Uninitialize is never called.
    EXPECT_EQ(host.controller->refCount(), controllerRefs);
    EXPECT_EQ(host.automation->refCount(), automationRefs);
}

TEST_F(EffectParametersTest, UnknownIdentifiersAnswerInvalidParameterID)
{
    const char* unknown = "NoSuchParameter";
    AAX_CBoolean flag = 1;
    int32_t number = 0;
    double value = 0.0;
    AAX_EParameterType type{};
    AAX_EParameterOrientation orientation{};
    // A non-null dummy pointer that is never dereferenced, so the later check shows GetParameter
    // nulls it for an unknown identifier instead of leaving it.
    AAX_IParameter* parameter = reinterpret_cast<AAX_IParameter*>(&value);
    AAX_CString text("x");

    // Each entry pairs a label, streamed on failure, with a call that must answer
    // AAX_ERROR_INVALID_PARAMETER_ID; the last entry passes a null identifier instead of an
    // unknown one.
    const std::vector<std::pair<const char*, std::function<AAX_Result()>>> calls = {
        {"automatable", [&] { return effect->GetParameterIsAutomatable(unknown, &flag); }},
        {"steps", [&] { return effect->GetParameterNumberOfSteps(unknown, &number); }},
        {"default", [&] { return effect->GetParameterDefaultNormalizedValue(unknown, &value); }},
        {"set default", [&] { return effect->SetParameterDefaultNormalizedValue(unknown, 0.5); }},
        {"type", [&] { return effect->GetParameterType(unknown, &type); }},
        {"orientation", [&] { return effect->GetParameterOrientation(unknown, &orientation); }},
        {"parameter", [&] { return effect->GetParameter(unknown, &parameter); }},
        {"index", [&] { return effect->GetParameterIndex(unknown, &number); }},
        {"value from text", [&] { return effect->GetParameterValueFromString(unknown, &value, text); }},
        {"text from value", [&] { return effect->GetParameterStringFromValue(unknown, 0.5, &text, 8); }},
        {"value text", [&] { return effect->GetParameterValueString(unknown, &text, 8); }},
        {"value", [&] { return effect->GetParameterNormalizedValue(unknown, &value); }},
        {"set value", [&] { return effect->SetParameterNormalizedValue(unknown, 0.5); }},
        {"set relative", [&] { return effect->SetParameterNormalizedRelative(unknown, 0.1); }},
        {"touch", [&] { return effect->TouchParameter(unknown); }},
        {"release", [&] { return effect->ReleaseParameter(unknown); }},
        {"update",
         [&] { return effect->UpdateParameterNormalizedValue(unknown, 0.5, AAX_eUpdateSource_Unspecified); }},
        {"update relative", [&] { return effect->UpdateParameterNormalizedRelative(unknown, 0.1); }},
        {"null identifier", [&] { return effect->GetParameterNormalizedValue(nullptr, &value); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(call(), AAX_ERROR_INVALID_PARAMETER_ID) << name;

    EXPECT_EQ(flag, 0) << "the automatable flag is cleared before the search";
    EXPECT_EQ(parameter, nullptr);
    EXPECT_EQ(number, -1) << "the index of an unknown identifier is -1";
    EXPECT_STREQ(text.Get(), "x") << "the value text of an unknown identifier leaves the string alone";

    // Name lookups differ from the calls above: an unknown identifier is not an error but yields
    // an empty name, and only a null output string is refused, with
    // AAX_ERROR_INVALID_STRING_CONVERSION.
    AAX_CString name("stale");
    EXPECT_EQ(effect->GetParameterName(unknown, &name), AAX_SUCCESS);
    EXPECT_STREQ(name.Get(), "");
    name = "stale";
    EXPECT_EQ(effect->GetParameterNameOfLength(unknown, &name, 8), AAX_SUCCESS);
    EXPECT_STREQ(name.Get(), "");
    EXPECT_EQ(effect->GetParameterNameOfLength("Gain", nullptr, 8), AAX_ERROR_INVALID_STRING_CONVERSION);
}

TEST_F(EffectParametersTest, NullOutPointersAreRefused)
{
    // Each null output is refused with AAX_ERROR_NULL_ARGUMENT; ResetFieldData checks its pointer
    // even though a nonzero size is given.
    EXPECT_EQ(effect->GetNumberOfParameters(nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(effect->GetParameterNormalizedValue("Gain", nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(effect->GetChunkSize(kElck, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(effect->SetChunk(kElck, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(effect->GetChunkIDFromIndex(0, nullptr), AAX_ERROR_NULL_ARGUMENT);
    EXPECT_EQ(effect->ResetFieldData(4, nullptr, 8), AAX_ERROR_NULL_ARGUMENT);
}

TEST_F(EffectParametersTest, IndexAndIdentifierOfIndexAgree)
{
    // Indices 0 to 2 cover all three parameters, and each must round-trip through its identifier
    // back to the same index.
    for (int32_t index = 0; index < 3; ++index)
    {
        AAX_CString id;
        ASSERT_EQ(effect->GetParameterIDFromIndex(index, &id), AAX_SUCCESS);
        int32_t found = -1;
        EXPECT_EQ(effect->GetParameterIndex(id.Get(), &found), AAX_SUCCESS);
        EXPECT_EQ(found, index);
    }
    // The values on either side just outside the range fail and also clear the stale identifier to
    // empty.
    for (const int32_t outside : {-1, 3})
    {
        AAX_CString id("stale");
        EXPECT_EQ(effect->GetParameterIDFromIndex(outside, &id), AAX_ERROR_INVALID_PARAMETER_ID);
        EXPECT_STREQ(id.Get(), "");
    }
}

TEST_F(EffectParametersTest, NameOfLengthPicksTheLongestLineThatFits)
{
    const struct
    {
        int32_t length;
        const char* expected;
    } cases[] = {
        {13, "Master Bypass"}, {40, "Master Bypass"}, {6, "Bypass"}, {5, "Maste"}, {0, ""}, {-3, ""}};
    // Traces: 13 is exactly the length of "Master Bypass", so it fits, and so does any longer
    // limit. At 6 only "Bypass" fits. At 5 no line fits, so the longest is cut to "Maste". Zero or
    // negative limits give an empty name.
    for (const auto& c : cases)
    {
        AAX_CString name("stale");
        EXPECT_EQ(effect->GetParameterNameOfLength(cDefaultMasterBypassID, &name, c.length), AAX_SUCCESS);
        EXPECT_STREQ(name.Get(), c.expected) << "length " << c.length;
    }
}

TEST_F(EffectParametersTest, RelativeChangesAreClampedToTheUnitRange)
{
    const struct
    {
        double start;
        double delta;
        double expected;
    } cases[] = {{0.9, 0.3, 1.0}, {0.5, -2.0, 0.0}, {0.25, 0.5, 0.75}};
    // 0.9 + 0.3 clamps to 1.0, 0.5 − 2.0 clamps to 0.0, and 0.25 + 0.5 stays 0.75. Gain is reset
    // to the start before each of the two paths, so the host update and the plug-in's own relative
    // set are checked from the same value.
    for (const auto& c : cases)
    {
        ASSERT_EQ(effect->SetParameterNormalizedValue("Gain", c.start), AAX_SUCCESS);
        EXPECT_EQ(effect->UpdateParameterNormalizedRelative("Gain", c.delta), AAX_SUCCESS);
        EXPECT_DOUBLE_EQ(normalized("Gain"), c.expected);
        ASSERT_EQ(effect->SetParameterNormalizedValue("Gain", c.start), AAX_SUCCESS);
        EXPECT_EQ(effect->SetParameterNormalizedRelative("Gain", c.delta), AAX_SUCCESS);
        EXPECT_DOUBLE_EQ(normalized("Gain"), c.expected);
    }
}

TEST_F(EffectParametersTest, HostUpdatesCountChangesOnceAndClampToTheParameterRange)
{
    int32_t before = 0;
    effect->GetNumberOfChanges(&before);
    EXPECT_EQ(effect->UpdateParameterNormalizedValue("Gain", 0.8, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
    // Sending the same value again must not count as a second change, so after is exactly before +
    // 1.
    EXPECT_EQ(effect->UpdateParameterNormalizedValue("Gain", 0.8, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
    int32_t after = 0;
    effect->GetNumberOfChanges(&after);
    EXPECT_EQ(after, before + 1);

    // Out-of-range and infinite inputs are still accepted with AAX_SUCCESS, but the stored
    // normalized value stays within [0, 1].
    for (const double outside : {1.5, -0.5, std::numeric_limits<double>::infinity()})
    {
        EXPECT_EQ(effect->UpdateParameterNormalizedValue("Gain", outside, AAX_eUpdateSource_Parameter),
                  AAX_SUCCESS);
        const double stored = normalized("Gain");
        EXPECT_GE(stored, 0.0);
        EXPECT_LE(stored, 1.0);
    }
}

TEST_F(EffectParametersTest, TextConversionsGoThroughTheParameterDisplay)
{
    double value = 0.0;
    // Gain's text reads back as its normalized value, e.g. "0.25" gives 0.25, and 0.5 shows as
    // "0.500" with three decimals.
    EXPECT_EQ(effect->GetParameterValueFromString("Gain", &value, AAX_CString("0.25")), AAX_SUCCESS);
    EXPECT_DOUBLE_EQ(value, 0.25);
    // Text with no leading number fails conversion with AAX_ERROR_INVALID_STRING_CONVERSION.
    EXPECT_EQ(effect->GetParameterValueFromString("Gain", &value, AAX_CString("loud")),
              AAX_ERROR_INVALID_STRING_CONVERSION);

    AAX_CString text;
    EXPECT_EQ(effect->GetParameterStringFromValue("Gain", 0.5, &text, 16), AAX_SUCCESS);
    EXPECT_STREQ(text.Get(), "0.500");

    effect->SetParameterNormalizedValue("Gain", 0.125);
    EXPECT_EQ(effect->GetParameterValueString("Gain", &text, 16), AAX_SUCCESS);
    EXPECT_STREQ(text.Get(), "0.125");
    // The value text is the display's full text whatever length the host names: hosts shorten
    // texts themselves.
    for (const int32_t length : {3, 0, -1})
    {
        EXPECT_EQ(effect->GetParameterValueString("Gain", &text, length), AAX_SUCCESS);
        EXPECT_STREQ(text.Get(), "0.125") << "length " << length;
    }
}

TEST_F(EffectParametersTest, ConstantAnswers)
{
    // Outputs are preset to nonzero values, so the checks show these fixed answers also clear
    // them.
    int32_t info = 7;
    EXPECT_EQ(effect->GetParameterValueInfo("Gain", 0, &info), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(info, 0);
    uint32_t written = 9;
    EXPECT_EQ(effect->GetCustomData(0, 4, nullptr, &written), AAX_SUCCESS);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(effect->GetCurveData(0, nullptr, 0, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(effect->GetCurveDataMeterIds(0, nullptr, nullptr), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(effect->GetCurveDataDisplayRange(0, nullptr, nullptr, nullptr, nullptr),
              AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ(effect->RenderAudio_Hybrid(nullptr), AAX_ERROR_UNIMPLEMENTED);
    // The host's periodic wake-up is where the plug-in's idle work runs.
    const int idleBefore = platformIdleCalls();
    EXPECT_EQ(effect->TimerWakeup(), AAX_SUCCESS);
    EXPECT_EQ(platformIdleCalls(), idleBefore + 1);
    EXPECT_EQ(effect->UpdateParameterTouch("Gain", 1), AAX_SUCCESS);
    EXPECT_EQ(effect->UpdatePageTable(0, 0, nullptr, nullptr), AAX_SUCCESS);

    // Filled with 0xAB so the loop below proves every byte of the field, not just the first, is
    // zeroed.
    unsigned char field[8];
    std::memset(field, 0xAB, sizeof field);
    EXPECT_EQ(effect->ResetFieldData(5, field, sizeof field), AAX_SUCCESS);
    for (const unsigned char byte : field)
        EXPECT_EQ(byte, 0);
}

TEST_F(EffectParametersTest, NotificationsWithoutPreviewParameterChangeNothing)
{
    // Preview-state notifications, with a value or with a null payload, and an unrelated event are
    // all accepted without effect; Gain stays at its initial 0.5.
    const int32_t on = 1;
    EXPECT_EQ(effect->NotificationReceived(AAX_eNotificationEvent_ASPreviewState, &on, sizeof on),
              AAX_SUCCESS);
    EXPECT_EQ(effect->NotificationReceived(AAX_eNotificationEvent_ASPreviewState, nullptr, 4), AAX_SUCCESS);
    EXPECT_EQ(effect->NotificationReceived(AAX_eNotificationEvent_TrackNameChanged, nullptr, 0), AAX_SUCCESS);
    EXPECT_DOUBLE_EQ(normalized("Gain"), 0.5);
}

TEST_F(EffectParametersTest, ChunkIndexAndIdentifiers)
{
    int32_t chunks = 0;
    EXPECT_EQ(effect->GetNumberOfChunks(&chunks), AAX_SUCCESS);
    EXPECT_EQ(chunks, 1);

    AAX_CTypeID id = 0;
    EXPECT_EQ(effect->GetChunkIDFromIndex(0, &id), AAX_SUCCESS);
    EXPECT_EQ(id, kElck);
    // Index 1 is past the single chunk; the preset 123 shows the refused lookup resets the
    // identifier to 0.
    id = 123;
    EXPECT_EQ(effect->GetChunkIDFromIndex(1, &id), AAX_ERROR_INVALID_CHUNK_INDEX);
    EXPECT_EQ(id, 0u);

    // Preset 5 shows a refused identifier still zeroes the reported size.
    uint32_t size = 5;
    EXPECT_EQ(effect->GetChunkSize(kJuce, &size), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ(size, 0u);
    ChunkBuffer buffer(64);
    EXPECT_EQ(effect->GetChunk(kJuce, buffer.chunk()), AAX_ERROR_INVALID_CHUNK_ID);
    EXPECT_EQ(effect->SetChunk(kJuce, buffer.chunk()), AAX_ERROR_INVALID_CHUNK_ID);
}

TEST_F(EffectParametersTest, GetChunkNeedsTheSizeRequestFirst)
{
    // The buffer is large enough, yet GetChunk is refused because no size request preceded it.
    ChunkBuffer buffer(256);
    EXPECT_EQ(effect->GetChunk(kElck, buffer.chunk()), AAX_ERROR_INCORRECT_CHUNK_SIZE);

    uint32_t size = 0;
    ASSERT_EQ(effect->GetChunkSize(kElck, &size), AAX_SUCCESS);
    // A value change between the two calls changes the data's size only for texts; a float
    // parameter's entry keeps its size, so the chunk is still taken.
    effect->SetParameterNormalizedValue("Gain", 0.3);
    EXPECT_EQ(effect->GetChunk(kElck, buffer.chunk()), AAX_SUCCESS);
    // fSize equals the size computed before the value change, showing the float entry kept its
    // size.
    EXPECT_EQ(static_cast<uint32_t>(buffer.chunk()->fSize), size);
}

TEST_F(EffectParametersTest, ChunkHoldsEveryParameterButTheMasterBypass)
{
    effect->SetParameterNormalizedValue("Gain", 0.25);
    ChunkBuffer buffer = takeChunk();
    const AAX_SPlugInChunk* chunk = buffer.chunk();
    // Version and name are fixed header fields that GetChunk writes.
    EXPECT_EQ(static_cast<uint32_t>(chunk->fVersion), 0xFFFFFFFFu);
    EXPECT_STREQ(reinterpret_cast<const char*>(chunk->fName), "Complete Controls State");

    AAX_CChunkDataParser parser;
    parser.LoadChunk(chunk);
    double gain = -1.0;
    double mix = -1.0;
    double bypass = -1.0;
    // Gain holds the 0.25 just set and Mix its initial 1.0; the bypass identifier has no entry at
    // all.
    EXPECT_TRUE(parser.FindDouble("Gain", &gain));
    EXPECT_TRUE(parser.FindDouble("Mix", &mix));
    EXPECT_FALSE(parser.FindDouble("MasterBypassID", &bypass));
    EXPECT_DOUBLE_EQ(gain, 0.25);
    EXPECT_DOUBLE_EQ(mix, 1.0);
}

TEST_F(EffectParametersTest, ChunkRoundTripAndCompare)
{
    effect->SetParameterNormalizedValue("Gain", 0.125);
    effect->SetParameterNormalizedValue("Mix", 0.75);
    ChunkBuffer saved = takeChunk();

    AAX_CBoolean equal = 0;
    EXPECT_EQ(effect->CompareActiveChunk(saved.chunk(), &equal), AAX_SUCCESS);
    EXPECT_EQ(equal, 1);

    // Both values move away from the saved ones, so the saved chunk no longer matches.
    effect->SetParameterNormalizedValue("Gain", 0.6);
    effect->SetParameterNormalizedValue("Mix", 0.0);
    EXPECT_EQ(effect->CompareActiveChunk(saved.chunk(), &equal), AAX_SUCCESS);
    EXPECT_EQ(equal, 0);

    // SetChunk restores both values, after which the same record compares equal again.
    EXPECT_EQ(effect->SetChunk(kElck, saved.chunk()), AAX_SUCCESS);
    EXPECT_DOUBLE_EQ(normalized("Gain"), 0.125);
    EXPECT_DOUBLE_EQ(normalized("Mix"), 0.75);
    EXPECT_EQ(effect->CompareActiveChunk(saved.chunk(), &equal), AAX_SUCCESS);
    EXPECT_EQ(equal, 1);

    // An 8-byte record under another identifier; equal is preset to 0 so the result must actually
    // be written.
    ChunkBuffer other(8);
    other.chunk()->fChunkID = kJuce;
    equal = 0;
    EXPECT_EQ(effect->CompareActiveChunk(other.chunk(), &equal), AAX_SUCCESS);
    EXPECT_EQ(equal, 1) << "a chunk of another identifier is not this base's to judge";
}

// Writes an 'elck' chunk holding the given named doubles.
ChunkBuffer chunkWith(const std::vector<std::pair<const char*, double>>& values)
{
    // Entries are added first so GetChunkDataSize can size the buffer. The identifier is then set
    // in the header, and GetChunkData writes the data into it.
    AAX_CChunkDataParser parser;
    for (const auto& [name, value] : values)
        parser.AddDouble(name, value);
    ChunkBuffer buffer(static_cast<uint32_t>(parser.GetChunkDataSize()));
    buffer.chunk()->fChunkID = kElck;
    EXPECT_EQ(parser.GetChunkData(buffer.chunk()), AAX_SUCCESS);
    return buffer;
}

TEST_F(EffectParametersTest, BadChunkValuesLeaveParametersInRangeOrUnchanged)
{
    // Mix is set once outside the loop; no chunk below holds Mix, so it must keep 0.625
    // throughout.
    effect->SetParameterNormalizedValue("Gain", 0.375);
    effect->SetParameterNormalizedValue("Mix", 0.625);

    const struct
    {
        const char* what;
        double gain;
        double expectedGain;
    } cases[] = {
        {"above the range", 7.0, 1.0},         {"below the range", -3.0, 0.0},
        {"not a number", std::nan(""), 0.375}, {"infinite", std::numeric_limits<double>::infinity(), 0.375},
        {"beyond float", 1e300, 0.375},
    };
    // Traces: 7.0 clamps to 1.0 and −3.0 to 0.0. NaN, infinity and 1e300, which is beyond float's
    // largest finite value, are ignored, so Gain keeps 0.375.
    for (const auto& c : cases)
    {
        effect->SetParameterNormalizedValue("Gain", 0.375);
        // The chunk includes a master-bypass entry of 1.0 so the check below shows SetChunk does
        // not restore it.
        ChunkBuffer buffer = chunkWith({{"Gain", c.gain}, {"MasterBypassID", 1.0}});
        // None of these values is the one the parameter holds. Neither comparing nor restoring
        // may narrow a double that float cannot hold (undefined behaviour); where it happens,
        // the processor raises its overflow flag.
        std::feclearexcept(FE_ALL_EXCEPT);
        // Preset to 1 so a mismatch must be written as 0.
        AAX_CBoolean equal = 1;
        EXPECT_EQ(effect->CompareActiveChunk(buffer.chunk(), &equal), AAX_SUCCESS) << c.what;
        EXPECT_EQ(equal, 0) << c.what;
        EXPECT_EQ(effect->SetChunk(kElck, buffer.chunk()), AAX_SUCCESS) << c.what;
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0)
            << c.what << ": a double was narrowed past float's range";
        EXPECT_DOUBLE_EQ(normalized("Gain"), c.expectedGain) << c.what;
        EXPECT_DOUBLE_EQ(normalized("Mix"), 0.625) << c.what << ": a value missing from the chunk stays";
        EXPECT_DOUBLE_EQ(normalized("MasterBypassID"), 0.0) << c.what << ": the bypass is not restored";
    }
}

TEST_F(EffectParametersTest, TruncatedAndCorruptedChunksChangeNothing)
{
    effect->SetParameterNormalizedValue("Gain", 0.25);
    ChunkBuffer good = takeChunk();
    effect->SetParameterNormalizedValue("Gain", 0.75);

    const int32_t fullSize = good.chunk()->fSize;
    // Every declared size from −5 up to one short of the full size must be accepted. Gain may end
    // at 0.75, meaning the data was ignored, or 0.25, the saved value, but nothing else.
    for (int32_t size = -5; size < fullSize; ++size)
    {
        // Each truncation starts from a copy of the intact record.
        ChunkBuffer cut = good;
        cut.chunk()->fSize = size;
        EXPECT_EQ(effect->SetChunk(kElck, cut.chunk()), AAX_SUCCESS) << size;
        const double gain = normalized("Gain");
        EXPECT_TRUE(gain == 0.75 || gain == 0.25) << "size " << size << " gave " << gain;
        // Gain is reset so the next size is judged from 0.75 again.
        effect->SetParameterNormalizedValue("Gain", 0.75);
    }

    ChunkBuffer garbage = good;
    // The data bytes are overwritten with a fixed pattern up to, but not including, the spare last
    // byte; the header, with its fSize, stays intact.
    for (size_t i = offsetof(AAX_SPlugInChunk, fData); i < garbage.bytes.size() - 1; ++i)
        garbage.bytes[i] = static_cast<unsigned char>(i * 37u + 11u);
    EXPECT_EQ(effect->SetChunk(kElck, garbage.chunk()), AAX_SUCCESS);
    EXPECT_DOUBLE_EQ(normalized("Gain"), 0.75);
}

// With a recording automation delegate, SetChunk posts a touch, set and release for each value, in
// chunk order, instead of storing values itself.
TEST(EffectParametersAutomationTest, ChunkRestoreAsksTheHostForEachValue)
{
    HostSide host(HostSide::Automation::recording);
    Held<TestEffect> effect(new TestEffect());
    host.answerFor(*effect);
    ASSERT_EQ(effect->Initialize(host.unknown()), AAX_SUCCESS);
    // Requests posted during Initialize are cleared, so only those from the restore are compared.
    host.automation->log.clear();

    ChunkBuffer buffer = chunkWith({{"Gain", 0.25}, {"Mix", 0.5}});
    EXPECT_EQ(effect->SetChunk(kElck, buffer.chunk()), AAX_SUCCESS);
    EXPECT_EQ(host.automation->log.entries(),
              (std::vector<std::string>{"PostTouchRequest(Gain)", "PostSetValueRequest(Gain,0.25)",
                                        "PostReleaseRequest(Gain)", "PostTouchRequest(Mix)",
                                        "PostSetValueRequest(Mix,0.5)", "PostReleaseRequest(Mix)"}));
    double gain = 0.0;
    effect->GetParameterNormalizedValue("Gain", &gain);
    EXPECT_DOUBLE_EQ(gain, 0.5) << "the value changes only when the host answers";
}
} // namespace
