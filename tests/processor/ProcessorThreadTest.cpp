// The processor's threads as a host runs them: automation on its own thread, program changes,
// preset loads, state saves and restores on the message thread, blocks on the audio thread.
// Built as a program of its own, which the ThreadSanitizer build runs.
#include "ParameterAt.h"
#include "PatchXml.h"
#include "ProcessorTestSupport.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

TEST_F(ProcessorTest, ProgramRecordsAreSavedWhileAutomationWritesThem)
{
    std::atomic<bool> automating{true};
    std::thread automation(
        [&]
        {
            std::mt19937 random(3);
            std::uniform_int_distribution<int> pick(0, 7);
            std::uniform_real_distribution<float> position(0.0f, 1.0f);
            while (automating.load())
                hostSets(*processor, pick(random), position(random));
        });

    for (int round = 0; round < 200; ++round)
    {
        juce::MemoryBlock state;
        processor->getStateInformation(state);
        juce::XmlElement preset("x");
        processor->writePatchXml(preset, true);
        processor->isPresetModified(&preset);
        EXPECT_TRUE(processor->getProgramName(round % 12).isNotEmpty());
    }
    automating = false;
    automation.join();

    // Once automation stops, the program holds what the parameters say.
    juce::XmlElement preset("x");
    processor->writePatchXml(preset, true);
    EXPECT_FALSE(processor->isPresetModified(&preset));
    for (int index = 0; index < 8; ++index)
        EXPECT_NEAR(processor->getParameterValue(index), liveValue(*processor, index), 1.0e-5f) << index;
}

namespace
{
// Whether the circuit is set up with what the parameters say, and how not.
juce::String differences(TrivaneSkyBiscuitAudioProcessor& p)
{
    const auto applied = p.fuzz.getAppliedSettings();
    const auto value = [&](int index) { return tsbtest::parameterAt(p, index).getValue(); };
    const auto index = [&](int parameter, float steps)
    { return static_cast<int>(std::nearbyint(static_cast<double>(value(parameter) * steps))); };
    juce::String found;
    if (applied.footswitch != (value(ParameterIndex::onBypass) > 0.5f))
        found << "footswitch ";
    if (applied.variant != index(ParameterIndex::type, 9.0f))
        found << "variant " << applied.variant << " for " << index(ParameterIndex::type, 9.0f) << " ";
    if (applied.sustain != value(ParameterIndex::sustain))
        found << "sustain " << applied.sustain << " for " << value(ParameterIndex::sustain) << " ";
    if (applied.tone != value(ParameterIndex::tone))
        found << "tone " << applied.tone << " for " << value(ParameterIndex::tone) << " ";
    if (applied.level != value(ParameterIndex::level))
        found << "level " << applied.level << " for " << value(ParameterIndex::level) << " ";
    if (applied.oversamplingIndex != index(ParameterIndex::oversampling, 3.0f))
        found << "factor " << applied.oversamplingIndex << " for "
              << index(ParameterIndex::oversampling, 3.0f);
    return found;
}

// Blocks of quiet noise, as a host's audio thread sends them, under the callback lock.
void processBlocks(TrivaneSkyBiscuitAudioProcessor& p, int count, std::uint32_t& seed)
{
    juce::AudioBuffer<float> buffer(2, 256);
    juce::MidiBuffer midi;
    for (int block = 0; block < count; ++block)
    {
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 256; ++i)
            {
                seed = seed * 1664525u + 1013904223u;
                buffer.setSample(c, i, static_cast<float>(seed >> 8) / 167772160.0f - 0.05f);
            }
        const juce::ScopedLock lock(p.getCallbackLock());
        if (!p.isSuspended())
            p.processBlock(buffer, midi);
    }
}
} // namespace

TEST_F(ProcessorTest, AutomationDuringProgramPresetAndStateChangesReachesTheCircuit)
{
    // Three threads as in a host: audio blocks, host automation, and the message thread that
    // changes programs, loads presets and restores states. Every change the automation makes
    // while values are being applied must reach the circuit, however it lands.
    processor->prepareToPlay(48000.0, 256);
    for (size_t program = 0; program < 12; ++program)
        for (size_t c = 0; c < 2; ++c)
            for (size_t i = 1; i < 6; ++i)
                processor->programs[program].values[c][i] =
                    static_cast<float>((program * 7 + c * 3 + i * 5) % 11) / 10.0f;

    auto source = makeProcessor();
    hostSets(*source, ParameterIndex::sustain, 0.15f);
    hostSets(*source, ParameterIndex::type, 7.0f / 9.0f);
    juce::MemoryBlock state;
    source->getStateInformation(state);
    hostSets(*source, ParameterIndex::tone, 0.85f);
    juce::XmlElement preset("x");
    source->writePatchXml(preset, true);

    std::uint32_t seed = 1;
    constexpr int rounds = 60;
    int roundsWithLosses = 0;
    for (int round = 0; round < rounds; ++round)
    {
        std::atomic<bool> applying{true};
        std::atomic<bool> playing{true};
        std::thread audio(
            [&, blockSeed = static_cast<std::uint32_t>(round + 1)]() mutable
            {
                while (playing.load())
                    processBlocks(*processor, 1, blockSeed);
            });
        std::thread automation(
            [&]
            {
                std::mt19937 random(static_cast<unsigned>(round));
                std::uniform_int_distribution<int> pick(0, 7);
                std::uniform_real_distribution<float> position(0.0f, 1.0f);
                // The factor moves only now and then: each move fades the effect out and in.
                for (int move = 0; applying.load() || move < 8; ++move)
                {
                    const int index = pick(random);
                    if (index == ParameterIndex::oversampling && move % 4 != 0)
                        continue;
                    hostSets(*processor, index, position(random));
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                }
            });

        switch (round % 3)
        {
        case 0:
            processor->setCurrentProgram((round / 3) % 12);
            break;
        case 1:
            processor->readPatchXml(&preset, true);
            break;
        default:
            processor->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
            break;
        }
        applying = false;
        automation.join();
        playing = false;
        audio.join();

        // Let the model finish what it was asked: blocks apply the requests, the message thread's
        // timer re-initialises after a change of factor (a fade out and in takes about 100 blocks).
        // A value that was lost never arrives, however long this goes on.
        for (int block = 0; block < 240; ++block)
        {
            processBlocks(*processor, 1, seed);
            processor->fuzz.timerCallback();
            const auto switchState = processor->fuzz.getSwitchState();
            if ((switchState == BMFuzz::SwitchState::on || switchState == BMFuzz::SwitchState::off) &&
                differences(*processor).isEmpty())
                break;
        }
        const auto lost = differences(*processor);
        if (lost.isNotEmpty())
        {
            ++roundsWithLosses;
            ADD_FAILURE() << "round " << round << ": the circuit kept " << lost;
        }
    }
    EXPECT_EQ(roundsWithLosses, 0) << "of " << rounds << " rounds";
}

TEST_F(ProcessorTest, BuffersLeftUngrownByAPrepareOnTheAudioThreadGrowAtTheNextOnTheMessageThread)
{
    // A host prepares on its audio thread for a longer block, where nothing may be allocated: the
    // block is processed in slices. The next prepare for that length on the message thread grows the
    // buffers, so that the slicing does not last for the life of the instance.
    processor->prepareToPlay(48000.0, 512);
    std::thread audioThread([this] { processor->prepareToPlay(48000.0, 2048); });
    audioThread.join();
    EXPECT_LT(processor->fuzz.getBufferCapacity(), 2048) << "the audio thread allocated";

    processor->prepareToPlay(48000.0, 2048);
    EXPECT_GE(processor->fuzz.getBufferCapacity(), 2048);
    EXPECT_EQ(processor->maxBlockSize, 2048);
}
