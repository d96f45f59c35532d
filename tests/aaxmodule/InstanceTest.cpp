#include "ModuleTestSupport.h"

#include "AAX_CString.h"
#include "AAX_IParameter.h"
#include "EditorWindow.h"
#include "ParameterAt.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"
#include "WaitUntil.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
using aaxhost::PluginInstance;
using moduletest::createdInstance;
using moduletest::hostValue;

// One expected host parameter: identifier, display name, step count and type.
struct ExpectedParameter
{
    const char* identifier;
    const char* name;
    int32_t steps;
    AAX_EParameterType type;
};

// The eight processor parameters in their order, and the framework's master bypass last.
const std::vector<ExpectedParameter> kParameters = {
    {"TSB_000000", "onBypass", 2, AAX_eParameterType_Discrete},
    {"TSB_000010", "inputVol", 2048, AAX_eParameterType_Continuous},
    {"TSB_000100", "type", 10, AAX_eParameterType_Discrete},
    {"TSB_000200", "sustain", 2048, AAX_eParameterType_Continuous},
    {"TSB_000300", "tone", 2048, AAX_eParameterType_Continuous},
    {"TSB_000400", "level", 2048, AAX_eParameterType_Continuous},
    {"TSB_000500", "dryWet", 2048, AAX_eParameterType_Continuous},
    {"TSB_000510", "oversampling", 4, AAX_eParameterType_Discrete},
    {"MasterBypassID", "Master Bypass", 2, AAX_eParameterType_Discrete},
};

TEST(ModuleInstance, OffersTheNineHostParameters)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    AAX_IACFEffectParameters_V4& parameters = *instance->parameters();

    std::vector<std::string> expectedIDs;
    for (const ExpectedParameter& expected : kParameters)
        expectedIDs.emplace_back(expected.identifier);
    // Order matters: the instance's IDs must equal kParameters exactly, with the master bypass
    // last.
    EXPECT_EQ(instance->parameterIDs(), expectedIDs);

    for (const ExpectedParameter& expected : kParameters)
    {
        SCOPED_TRACE(expected.identifier);
        AAX_CString name;
        EXPECT_EQ(parameters.GetParameterName(expected.identifier, &name), AAX_SUCCESS);
        EXPECT_STREQ(name.Get(), expected.name);
        int32_t steps = 0;
        EXPECT_EQ(parameters.GetParameterNumberOfSteps(expected.identifier, &steps), AAX_SUCCESS);
        EXPECT_EQ(steps, expected.steps);
        AAX_EParameterType type{};
        EXPECT_EQ(parameters.GetParameterType(expected.identifier, &type), AAX_SUCCESS);
        EXPECT_EQ(type, expected.type);
        AAX_CBoolean automatable = 0;
        EXPECT_EQ(parameters.GetParameterIsAutomatable(expected.identifier, &automatable), AAX_SUCCESS);
        EXPECT_EQ(automatable, 1);
        // Each parameter must be registered with the automation side exactly once.
        EXPECT_EQ(instance->automation().registered().count(expected.identifier), 1u);
    }

    AAX_CString bypass;
    EXPECT_EQ(parameters.GetMasterBypassParameter(&bypass), AAX_SUCCESS);
    EXPECT_STREQ(bypass.Get(), "MasterBypassID");
}

TEST(ModuleInstance, HostAutomationReachesTheProcessor)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);

    // Each case is the normalized value the host sends and the value expected back from hostValue.
    // For example, 0.123456 on TSB_000010 comes back as 0.12346, while the host-side parameter
    // still holds 0.123456, as the check on GetNormalizedValue shows.
    const struct
    {
        const char* identifier;
        double value;
        double expected;
    } cases[] = {
        {"TSB_000100", 5.0 / 9.0, 5.0 / 9.0}, // a circuit variant
        {"TSB_000200", 0.25, 0.25},           {"TSB_000000", 0.0, 0.0}, {"TSB_000510", 1.0, 1.0},
        {"TSB_000010", 0.123456, 0.12346}, // snapped to the parameter's interval
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(instance->automate(c.identifier, c.value), AAX_SUCCESS) << c.identifier;
        EXPECT_NEAR(hostValue(*instance, c.identifier), c.expected, 1e-6) << c.identifier;

        AAX_IParameter* parameter = nullptr;
        ASSERT_EQ(instance->parameters()->GetParameter(c.identifier, &parameter), AAX_SUCCESS);
        EXPECT_NEAR(parameter->GetNormalizedValue(), c.value, 1e-6) << c.identifier;
    }
}

TEST(ModuleInstance, MasterBypassTravelsAsAPacketIntoTheBypassField)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    auto signal = moduletest::testSignal(2, 2048, 7);

    // The bypass field must be exactly one float's worth of bytes. If it is not, the size check
    // fails and -1 is returned so the value checks fail too.
    const auto wordOf = [&instance]
    {
        const std::vector<unsigned char> bytes = instance->portData(moduletest::kBypassField);
        float word = -1.0f;
        EXPECT_EQ(bytes.size(), sizeof word);
        if (bytes.size() == sizeof word)
            std::memcpy(&word, bytes.data(), sizeof word);
        return word;
    };
    EXPECT_EQ(wordOf(), 0.0f);

    ASSERT_EQ(instance->automate("MasterBypassID", 1.0), AAX_SUCCESS);
    EXPECT_EQ(wordOf(), 1.0f);
    // Processing in blocks of 512 while bypassed must return the signal unchanged; with bypass
    // off, it must differ.
    EXPECT_EQ(moduletest::processThrough(*instance, signal, 512), signal)
        << "bypassed audio passes untouched";

    ASSERT_EQ(instance->automate("MasterBypassID", 0.0), AAX_SUCCESS);
    EXPECT_EQ(wordOf(), 0.0f);
    EXPECT_NE(moduletest::processThrough(*instance, signal, 512), signal);
}

// The processor made directly, driven as the framework's wrapper drives it in the module.
class DirectProcessor
{
public:
    // Builds the processor directly with mono or stereo buses, 48 kHz and a 1024-sample maximum
    // block, then prepares it so it matches the module's instance.
    DirectProcessor(int channels)
    {
        processor.reset(dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(createPluginFilter()));
        const auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add(set);
        layout.outputBuses.add(set);
        processor->setBusesLayout(layout);
        processor->setRateAndBufferSizeDetails(48000.0, 1024);
        processor->prepareToPlay(48000.0, 1024);
    }

    // Sets the index-th processor parameter to a normalized value, notifying listeners as host
    // automation would.
    void set(int index, float value) { tsbtest::parameterAt(*processor, index).setValueNotifyingHost(value); }

    // Processes the copy in place, block by block, with the last block shorter. For example, 9000
    // samples at 480 give 18 full blocks and one of 360.
    std::vector<std::vector<float>> process(std::vector<std::vector<float>> audio, int blockSize)
    {
        const size_t length = audio.front().size();
        for (size_t start = 0; start < length; start += static_cast<size_t>(blockSize))
        {
            const auto count = static_cast<int>(std::min(static_cast<size_t>(blockSize), length - start));
            std::vector<float*> channels;
            for (auto& channel : audio)
                channels.push_back(channel.data() + start);
            // The buffer refers to the channel pointers without copying, so processBlock writes
            // straight into `audio`.
            juce::AudioBuffer<float> buffer(channels.data(), static_cast<int>(channels.size()), count);
            juce::MidiBuffer midi;
            // The processor's callback lock is held around processBlock, as a wrapper holds it.
            const juce::ScopedLock lock(processor->getCallbackLock());
            processor->processBlock(buffer, midi);
        }
        return audio;
    }

    // Declared before `processor`, so JUCE is initialised before the processor is made and torn
    // down after it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> processor;
};

TEST(ModuleInstance, AudioThroughTheModuleEqualsTheProcessorBitForBit)
{
    // Component 0 is driven mono and 1 stereo. Each setting is an index into `identifiers` plus a
    // normalized value; for example, {2, 7/9} sets TSB_000100 to 7/9.
    const struct
    {
        const char* what;
        size_t component;
        int channels;
        std::vector<std::pair<int, float>> settings;
    } cases[] = {
        {"mono at the defaults", 0, 1, {}},
        {"stereo at the defaults", 1, 2, {}},
        {"stereo, another variant and settings", 1, 2, {{2, 7.0f / 9.0f}, {3, 0.9f}, {4, 0.2f}, {6, 0.6f}}},
        {"mono, effect off", 0, 1, {{0, 0.0f}}},
    };
    static const char* const identifiers[] = {"TSB_000000", "TSB_000010", "TSB_000100", "TSB_000200",
                                              "TSB_000300", "TSB_000400", "TSB_000500", "TSB_000510"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto instance = createdInstance(c.component);
        ASSERT_NE(instance, nullptr);
        DirectProcessor direct(c.channels);
        // Each setting goes to both the module and the direct processor, in the same order, before
        // any audio.
        for (const auto& [index, value] : c.settings)
        {
            ASSERT_EQ(instance->automate(identifiers[index], value), AAX_SUCCESS);
            direct.set(index, value);
        }
        const auto signal = moduletest::testSignal(c.channels, 9000, 11);
        // Both paths use 480-sample blocks, and the vectors are compared with exact float
        // equality.
        EXPECT_EQ(moduletest::processThrough(*instance, signal, 480), direct.process(signal, 480));
    }
}

// The plug-in re-initialises its circuit for a new oversampling factor from its own timer on the
// message thread; inside the module that work is done while the host idles. A running instance
// fades to silence and comes back once the host has idled.
TEST(ModuleInstance, AnOversamplingChangeOnARunningInstanceCompletesWhileTheHostIdles)
{
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);
    constexpr int blockSize = 480;
    auto input = moduletest::testSignal(2, blockSize, 5);
    std::vector<std::vector<float>> output(2, std::vector<float>(blockSize));
    const auto inputs = moduletest::pointersTo(input);
    const auto outputs = moduletest::pointersTo(output);
    // One host cycle: process a block, idle, then return the largest absolute sample over both
    // output channels.
    const auto runBlock = [&]
    {
        EXPECT_EQ(instance->process(inputs.data(), outputs.data(), blockSize), AAX_SUCCESS);
        EXPECT_EQ(instance->idle(), AAX_SUCCESS);
        float peak = 0.0f;
        for (const auto& channel : output)
            for (const float sample : channel)
                peak = std::max(peak, std::fabs(sample));
        return peak;
    };

    float before = 0.0f;
    for (int block = 0; block < 20; ++block)
        before = runBlock();
    // Twenty blocks let the output settle; a peak above 0.01 shows the effect is sounding before
    // the change.
    ASSERT_GT(before, 0.01f);

    // A normalized 1.0 puts the four-step oversampling parameter at its last step.
    ASSERT_EQ(instance->automate("TSB_000510", 1.0), AAX_SUCCESS);
    bool wentSilent = false;
    bool cameBack = false;
    // As a host runs it: a block every 10 ms of real time, idling in between.
    const auto nextBlock = [&]
    {
        const float peak = runBlock();
        // The timer may come due right after the fade has ended, so a block may go from the end
        // of the fade out straight into the start of the fade in, which is nearly silent.
        if (peak < 0.05f * before)
            wentSilent = true;
        else if (wentSilent && peak > 0.5f * before)
            cameBack = true;
        // Thresholds are relative to `before`. For example, with a 0.4 peak, a block below 0.02
        // counts as silent, and only after that does one above 0.2 count as back.
        return cameBack;
    };
    EXPECT_TRUE(tsbtest::waitUntil("the effect to fade to silence and come back", nextBlock,
                                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }));
}

TEST(ModuleInstance, LiveObjectsAreCountedUntilTheLastRelease)
{
    // The host is shared across tests, so the counts below hold only if no other instance is
    // alive.
    aaxhost::StandInHost& host = moduletest::sharedHost();
    EXPECT_EQ(host.canUnloadNow(), 0);
    {
        auto instance = createdInstance(1);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(host.canUnloadNow(), 1);
        AAX_Point size{0.0f, 0.0f};
        // Opening the editor with no parent view still succeeds, reports a size and adds one live
        // object; closing it removes that object.
        ASSERT_EQ(instance->openEditor(nullptr, &size), AAX_SUCCESS);
        EXPECT_EQ(host.canUnloadNow(), 2);
        EXPECT_GT(size.horz, 0.0f);
        EXPECT_GT(size.vert, 0.0f);
        EXPECT_EQ(instance->closeEditor(), AAX_SUCCESS);
        EXPECT_EQ(host.canUnloadNow(), 1);
    }
    EXPECT_EQ(host.canUnloadNow(), 0);
}
TEST(ModuleEditor, EmbedsTheEditorInARealWindowWhenThereIsADisplay)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display";
    // A 530 by 650 host window on the display stands in for the host's editor window.
    EditorWindow window(530, 650, "editor test");
    ASSERT_TRUE(window.valid());
    auto instance = createdInstance(1);
    ASSERT_NE(instance, nullptr);

    // The editor's window is made on the plug-in's own display connection; the server shows it
    // here a moment later.
    const auto childrenWithin = [&window](bool wanted)
    {
        return tsbtest::waitUntil(
            wanted ? "the editor's window inside the host's" : "the editor's window to go",
            [&window, wanted] { return (window.childCount() > 0) == wanted; },
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    };

    AAX_Point size{0.0f, 0.0f};
    ASSERT_EQ(instance->openEditor(window.nativeView(), &size), AAX_SUCCESS);
    EXPECT_EQ(instance->viewContainer()->type, AAX_eViewContainer_Type_HWND);
    EXPECT_TRUE(childrenWithin(true)) << "the editor is inside the host's window";

    // The editor follows the host's automation through the framework's message loop, which the
    // module runs while the host idles.
    const int width = static_cast<int>(size.horz);
    const int height = static_cast<int>(size.vert);
    // Lets the window run while the instance's idle is called, which drives the module's message
    // loop.
    const auto idle = [&] { window.run(20, [&instance] { instance->idle(); }); };
    // The picture to compare with is the editor as drawn.
    std::vector<unsigned long> before;
    // Waits until the editor is drawn and records its pixels in `before` for the comparison after
    // automation.
    ASSERT_TRUE(moduletest::waitUntilDrawn(window, width, height, before, idle));
    ASSERT_EQ(instance->automate("TSB_000200", 1.0), AAX_SUCCESS);
    // Moving TSB_000200 to 1.0 must change the editor's pixels once enough idle calls have run.
    EXPECT_TRUE(tsbtest::waitUntil(
        "the editor to show the host's change", [&] { return window.pixels(width, height) != before; },
        idle));

    EXPECT_EQ(instance->closeEditor(), AAX_SUCCESS);
    EXPECT_TRUE(childrenWithin(false)) << "and gone with the editor";
}
} // namespace
