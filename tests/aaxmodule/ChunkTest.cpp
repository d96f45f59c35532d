/*
 * Drives a hosted plug-in instance through its chunk and parameter entry points and checks what it
 * reports back. Instances come from createdInstance. State leaves through saveChunks as Chunk
 * records and returns through restoreChunk, and the helpers below search those records, copy their
 * payload out, or build new ones from raw bytes. Two chunks are involved: the controls chunk
 * kElck, read here with the SDK's chunk parser, and the framework chunk kJuce, written and read by
 * the processor itself. Later tests feed cut, bit-flipped, mis-sized, out-of-range and non-numeric
 * data, and then require every value the host reads to stay within 0..1.
 */
#include "ModuleTestSupport.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_IParameter.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
using aaxhost::PluginInstance;
using moduletest::createdInstance;
using moduletest::hostValue;
using moduletest::kElck;
using moduletest::kJuce;

// Linear search returning the first chunk with that identifier, or null if none has it. The result
// points into the vector, so it is valid only while the vector is unchanged.
const PluginInstance::Chunk* find(const std::vector<PluginInstance::Chunk>& chunks, AAX_CTypeID identifier)
{
    for (const auto& chunk : chunks)
        if (chunk.identifier == identifier)
            return &chunk;
    return nullptr;
}

// Copies fSize bytes starting at fData into a vector, so two chunks can be compared by content
// with ==. fSize is used as it stands, so this is applied only to chunks the module saved.
std::vector<unsigned char> dataOf(const PluginInstance::Chunk& chunk)
{
    const auto* data = reinterpret_cast<const unsigned char*>(chunk.chunk()->fData);
    return {data, data + chunk.chunk()->fSize};
}

// make is given the payload size, and the bytes are then written at fData's offset inside the raw
// record. The size is narrowed to uint32_t.
PluginInstance::Chunk chunkWithData(AAX_CTypeID identifier, const void* data, size_t size)
{
    auto chunk = PluginInstance::Chunk::make(identifier, static_cast<uint32_t>(size));
    std::memcpy(chunk.record.data() + offsetof(AAX_SPlugInChunk, fData), data, size);
    return chunk;
}

// The eight processor parameters the controls chunk must carry. The later tests also automate each
// of them with out-of-range and NaN values.
const char* const kProcessorParameters[] = {"TSB_000000", "TSB_000010", "TSB_000100", "TSB_000200",
                                            "TSB_000300", "TSB_000400", "TSB_000500", "TSB_000510"};

// Goes over every parameter the instance lists, not only the processor's eight. A NaN fails both
// comparisons, so it is reported as out of range too.
void expectEveryParameterInRange(PluginInstance& instance)
{
    for (const std::string& identifier : instance.parameterIDs())
    {
        const double value = hostValue(instance, identifier.c_str());
        EXPECT_TRUE(value >= 0.0 && value <= 1.0) << identifier << " is " << value;
    }
}

// Exactly two chunks are expected, controls first and framework second. Index 2 and an unknown
// identifier are refused with their own codes, and MasterBypassID is absent from the controls
// data.
TEST(ModuleChunks, TheHostSeesTheControlsChunkAndTheFrameworksChunk)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    AAX_IACFEffectParameters_V4& parameters = *instance->parameters();

    int32_t count = 0;
    EXPECT_EQ(parameters.GetNumberOfChunks(&count), AAX_SUCCESS);
    EXPECT_EQ(count, 2);
    AAX_CTypeID identifier = 0;
    EXPECT_EQ(parameters.GetChunkIDFromIndex(0, &identifier), AAX_SUCCESS);
    EXPECT_EQ(identifier, kElck);
    EXPECT_EQ(parameters.GetChunkIDFromIndex(1, &identifier), AAX_SUCCESS);
    EXPECT_EQ(identifier, kJuce);
    EXPECT_EQ(parameters.GetChunkIDFromIndex(2, &identifier), AAX_ERROR_INVALID_CHUNK_INDEX);

    uint32_t size = 0;
    EXPECT_EQ(parameters.GetChunkSize(0x78787878, &size), AAX_ERROR_INVALID_CHUNK_ID);

    std::vector<PluginInstance::Chunk> chunks;
    // saveChunks returns both chunks. Only the controls chunk is parsed here, by looking up each
    // identifier as a double.
    ASSERT_EQ(instance->saveChunks(chunks), AAX_SUCCESS);
    const PluginInstance::Chunk* controls = find(chunks, kElck);
    ASSERT_NE(controls, nullptr);
    AAX_CChunkDataParser parser;
    parser.LoadChunk(controls->chunk());
    for (const char* id : kProcessorParameters)
    {
        double value = -1.0;
        EXPECT_TRUE(parser.FindDouble(id, &value)) << id;
    }
    double bypass = 0.0;
    EXPECT_FALSE(parser.FindDouble("MasterBypassID", &bypass));
}

// A distinctive state goes in through the framework chunk and one host change is added. It is then
// saved, restored into a second instance and saved again. The result must be byte-identical and
// equal for the host, and the framework chunk must read back in a bare processor with every
// program value intact.
TEST(ModuleChunks, RoundTripRestoresEveryProgramChannelAndViewSetting)
{
    // A state no default instance has: values in several programs and both channels, another
    // current program, the settings view open and a larger interface.
    juce::ScopedJuceInitialiser_GUI juce;
    // createPluginFilter returns the framework base type, so the cast is needed to reach the
    // processor's own fields.
    std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> reference(
        dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(createPluginFilter()));
    constexpr auto programs = static_cast<size_t>(TrivaneSkyBiscuitAudioProcessor::numPrograms);
    constexpr auto values = static_cast<size_t>(TrivaneSkyBiscuitAudioProcessor::numParameters);
    // Indices 0, 2 and 7 keep their defaults, and every other index gets ((program * 7 + channel *
    // 3 + index) % 10) / 10. For example, program 1, channel 1, index 3 gives (7 + 3 + 3) % 10 =
    // 3, so 0.3.
    for (size_t program = 0; program < programs; ++program)
        for (size_t channel = 0; channel < 2; ++channel)
            for (size_t index = 1; index < values; ++index)
                if (index != 2 && index != 7)
                    reference->programs[program].values[channel][index] =
                        static_cast<float>((program * 7 + channel * 3 + index) % 10) / 10.0f;
    reference->programs[4].activeChannel = 1;
    reference->uiScale = 1.5f;
    reference->settingsViewOpen = true;
    juce::MemoryBlock state;
    // The state is serialized by the processor itself, giving exactly the bytes a kJuce chunk
    // carries.
    reference->getStateInformation(state);

    auto first = createdInstance(1);
    ASSERT_NE(first, nullptr);
    // Only the framework chunk is restored. The automation that follows makes the saved state
    // differ from the reference in one host parameter.
    ASSERT_EQ(first->restoreChunk(chunkWithData(kJuce, state.getData(), state.getSize())), AAX_SUCCESS);
    first->automate("TSB_000300", 0.75);
    std::vector<PluginInstance::Chunk> saved;
    ASSERT_EQ(first->saveChunks(saved), AAX_SUCCESS);

    auto second = createdInstance(1);
    ASSERT_NE(second, nullptr);
    // Chunks are restored in the order they were saved, and each restore must succeed.
    for (const auto& chunk : saved)
        EXPECT_EQ(second->restoreChunk(chunk), AAX_SUCCESS);
    std::vector<PluginInstance::Chunk> again;
    ASSERT_EQ(second->saveChunks(again), AAX_SUCCESS);
    // Saving again must give the same count and the same bytes in the same order, so the second
    // instance holds exactly what the first one saved.
    ASSERT_EQ(again.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(dataOf(again[i]), dataOf(saved[i])) << "chunk " << i;
    // Host values are compared exactly, not within a tolerance.
    for (const char* id : kProcessorParameters)
        EXPECT_EQ(hostValue(*second, id), hostValue(*first, id)) << id;

    // What the module saved is what the processor itself reads back: programs, channels, view.
    const PluginInstance::Chunk* framework = find(again, kJuce);
    ASSERT_NE(framework, nullptr);
    // A fresh processor reads the module's framework chunk directly, with no plug-in instance in
    // between.
    std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> reader(
        dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(createPluginFilter()));
    reader->setStateInformation(framework->chunk()->fData, framework->chunk()->fSize);
    for (size_t program = 0; program < programs; ++program)
    {
        if (program == static_cast<size_t>(reference->currentProgram.load()))
            continue; // its active channel took the automated tone
        for (size_t channel = 0; channel < 2; ++channel)
            for (size_t index = 0; index < values; ++index)
                EXPECT_NEAR(reader->programs[program].values[channel][index],
                            reference->programs[program].values[channel][index], 1e-5)
                    << "program " << program << " channel " << channel << " value " << index;
    }
    // The non-default active channel, scale and view flag must also survive the module's save.
    EXPECT_EQ(reader->programs[4].activeChannel, 1);
    EXPECT_FLOAT_EQ(reader->uiScale.load(), 1.5f);
    EXPECT_TRUE(reader->settingsViewOpen.load());
}

// GetChunk is called with no GetChunkSize call before it. Even a record with room for 1 << 16 =
// 65536 bytes is refused.
TEST(ModuleChunks, FrameworkChunkNeedsItsSizeRequestOnTheSameThread)
{
    auto instance = createdInstance(0);
    ASSERT_NE(instance, nullptr);
    auto chunk = PluginInstance::Chunk::make(kJuce, 1 << 16);
    AAX_SPlugInChunk* record = reinterpret_cast<AAX_SPlugInChunk*>(chunk.record.data());
    // The framework answers with its own code, outside the named results.
    EXPECT_EQ(instance->parameters()->GetChunk(kJuce, record), 20700);
}

// Saves one state, then restores truncated, bit-flipped and negative-sized copies of each chunk,
// and every restore must still report success. After that, parameters must be in range, a foreign
// identifier must be refused, and processing must give finite output.
TEST(ModuleChunks, DamagedChunksAreRefusedOrIgnoredAndLeaveParametersInRange)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    instance->automate("TSB_000200", 0.3);
    std::vector<PluginInstance::Chunk> saved;
    ASSERT_EQ(instance->saveChunks(saved), AAX_SUCCESS);

    // A fixed seed makes the flipped positions the same on every run.
    std::mt19937 random(20240611);
    for (const auto& original : saved)
    {
        SCOPED_TRACE(original.identifier == kElck ? "elck" : "juce");
        const std::vector<unsigned char> data = dataOf(original);

        // Cut short at every length, and with a size field that claims less than is there.
        for (size_t length = 0; length < data.size(); length += 1 + data.size() / 64)
        {
            // The step is 1 + size / 64, so about 65 lengths are tried from 0 up, always below the
            // full size. For a 640-byte chunk these are 0, 11, 22 and so on.
            auto cut = chunkWithData(original.identifier, data.data(), length);
            EXPECT_EQ(instance->restoreChunk(cut), AAX_SUCCESS) << "length " << length;
        }
        // Bytes flipped at random places.
        for (int round = 0; round < 64; ++round)
        {
            // Each round starts again from the undamaged bytes, so damage does not build up across
            // rounds.
            std::vector<unsigned char> damaged = data;
            for (int flips = 0; flips < 8; ++flips)
                damaged[random() % damaged.size()] ^= static_cast<unsigned char>(1u << (random() % 8));
            auto chunk = chunkWithData(original.identifier, damaged.data(), damaged.size());
            EXPECT_EQ(instance->restoreChunk(chunk), AAX_SUCCESS);
        }
        // A size field that lies about the data: negative.
        auto negative = chunkWithData(original.identifier, data.data(), data.size());
        // The size is overwritten after the payload is written, so the record claims -7 while the
        // data is still in place.
        reinterpret_cast<AAX_SPlugInChunk*>(negative.record.data())->fSize = -7;
        EXPECT_EQ(instance->restoreChunk(negative), AAX_SUCCESS);
        // Checked once per chunk kind, after all of its damaged restores.
        expectEveryParameterInRange(*instance);
    }

    auto foreign = chunkWithData(0x78787878, "abcd", 4);
    // Unlike damaged data under a known identifier, an unknown identifier is refused outright.
    EXPECT_EQ(instance->restoreChunk(foreign), AAX_ERROR_INVALID_CHUNK_ID);

    // The instance still works: audio in, finite audio out.
    const auto signal = moduletest::testSignal(2, 4096, 3);
    // ASSERT stops at the first non-finite sample instead of reporting every one.
    for (const auto& channel : moduletest::processThrough(*instance, signal, 512))
        for (const float sample : channel)
            ASSERT_TRUE(std::isfinite(sample));
}

// A controls chunk holding a single double for one parameter is built with the SDK's parser. Each
// value is either beyond float's range or not finite, the restore must succeed, and the host value
// must be exactly what it was before.
TEST(ModuleChunks, ControlsChunkValuesNoParameterCanHoldLeaveTheParameterAlone)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->automate("TSB_000200", 0.3), AAX_SUCCESS);
    const double before = hostValue(*instance, "TSB_000200");

    // Beyond float's range the narrowing itself would be undefined, so these must be refused
    // before any conversion.
    for (const double hostile :
         {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        AAX_CChunkDataParser parser;
        parser.AddDouble("TSB_000200", hostile);
        // GetChunkDataSize gives the payload size the record is made with. GetChunkData fills it
        // and returns 0 on success.
        const int32_t size = parser.GetChunkDataSize();
        ASSERT_GT(size, 0);
        auto chunk = PluginInstance::Chunk::make(kElck, static_cast<uint32_t>(size));
        ASSERT_EQ(parser.GetChunkData(reinterpret_cast<AAX_SPlugInChunk*>(chunk.record.data())), 0);
        EXPECT_EQ(instance->restoreChunk(chunk), AAX_SUCCESS) << hostile;
        EXPECT_EQ(hostValue(*instance, "TSB_000200"), before) << hostile;
    }
}

// Unknown identifiers and an index the instance does not have get INVALID_PARAMETER_ID, and
// GetParameterIndex also writes -1. Out-of-range automation of each processor parameter is
// accepted, yet the stored value stays within 0..1.
TEST(ModuleChunks, OutOfRangeAndUnknownParameterCallsGetTheirCodes)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    AAX_IACFEffectParameters_V4& parameters = *instance->parameters();

    int32_t steps = 0;
    AAX_EParameterType type{};
    int32_t index = 0;
    AAX_IParameter* parameter = nullptr;
    AAX_CString text;
    EXPECT_EQ(parameters.GetParameterNumberOfSteps("nope", &steps), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(parameters.GetParameterType("nope", &type), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(parameters.GetParameterIndex("nope", &index), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(parameters.GetParameter("nope", &parameter), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(parameters.GetParameterIDFromIndex(9, &text), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(parameters.TouchParameter("nope"), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ(parameters.UpdateParameterNormalizedValue("nope", 0.5, AAX_eUpdateSource_Parameter),
              AAX_ERROR_INVALID_PARAMETER_ID);

    for (const char* id : kProcessorParameters)
        for (const double outside : {1.5, -0.5, 1e9})
        {
            EXPECT_EQ(instance->automate(id, outside), AAX_SUCCESS) << id;
            ASSERT_EQ(parameters.GetParameter(id, &parameter), AAX_SUCCESS);
            // Read from the parameter object itself rather than through hostValue, so both paths
            // are covered across this test and the next.
            const double stored = parameter->GetNormalizedValue();
            EXPECT_TRUE(stored >= 0.0 && stored <= 1.0) << id << " holds " << stored;
        }
}

// The framework's wrapper hands the host's raw value to the processor's parameter, and the
// framework's boolean parameter keeps any value it is given: the host must still read back a
// value inside 0..1.
TEST(ModuleChunks, ProcessorKeepsOutOfRangeHostValuesInRange)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    for (const char* id : kProcessorParameters)
        for (const double outside : {1.5, -0.5, 1e9})
            EXPECT_EQ(instance->automate(id, outside), AAX_SUCCESS) << id;
    // Checked once after all 24 out-of-range automations (8 parameters times 3 values).
    expectEveryParameterInRange(*instance);
}

// A value that is no number at all leaves the parameter where it was, for the host as for the
// sound: the framework's parameters would keep it and report it back.
TEST(ModuleChunks, AHostValueThatIsNoNumberLeavesTheParameterAlone)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    for (const char* id : kProcessorParameters)
    {
        // Setting 0 and then 1 leaves the parameter at 1.0 whatever its default. A NaN that were
        // clamped to 0 would therefore show up as a change.
        ASSERT_EQ(instance->automate(id, 0.0), AAX_SUCCESS) << id;
        ASSERT_EQ(instance->automate(id, 1.0), AAX_SUCCESS) << id;
        EXPECT_EQ(instance->automate(id, std::numeric_limits<double>::quiet_NaN()), AAX_SUCCESS) << id;
        // Still exactly 1.0, so the NaN was ignored rather than stored or clamped.
        EXPECT_EQ(hostValue(*instance, id), 1.0) << id;
    }
}
} // namespace
