// Program changes, preset loads, state restores and A/B switches on the message thread while an
// audio thread runs blocks the way the framework's AAX wrapper does: under the processor's
// callback lock, silent while processing is suspended. Built as a program of its own, which the
// ThreadSanitizer build runs.
#include "PatchXml.h"
#include "ProcessorTestSupport.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace
{
// A block as the wrapper sends it. Returns how many milliseconds the audio thread waited for the
// lock when it was not free at once, else 0.
double wrapperBlock(TrivaneSkyBiscuitAudioProcessor& p, juce::AudioBuffer<float>& buffer,
                    juce::MidiBuffer& midi)
{
    const auto& lock = p.getCallbackLock();
    double waited = 0.0;
    if (!lock.tryEnter())
    {
        const double start = juce::Time::getMillisecondCounterHiRes();
        lock.enter();
        waited = std::max(1.0e-6, juce::Time::getMillisecondCounterHiRes() - start);
    }
    if (p.isSuspended())
        buffer.clear();
    else
        p.processBlock(buffer, midi);
    lock.exit();
    return waited;
}

// A steady tone that is never exactly zero.
void fillTone(juce::AudioBuffer<float>& buffer, long& position)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i, ++position)
    {
        const float v = 0.01f + 0.2f * std::sin(0.0571f * static_cast<float>(position % 110000));
        for (int c = 0; c < buffer.getNumChannels(); ++c)
            buffer.setSample(c, i, v);
    }
}

std::size_t longestRunOfZeros(const std::vector<float>& samples)
{
    std::size_t run = 0;
    std::size_t longest = 0;
    for (float v : samples)
    {
        run = v == 0.0f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Programs and channels that differ in variant, controls, footswitch and factor.
void fillPrograms(TrivaneSkyBiscuitAudioProcessor& p)
{
    for (size_t program = 0; program < 12; ++program)
        for (size_t c = 0; c < 2; ++c)
        {
            auto& values = p.programs[program].values[c];
            values[ParameterIndex::onBypass] = (program + c) % 5 == 4 ? 0.0f : 1.0f;
            values[ParameterIndex::type] = static_cast<float>((program * 3 + c) % 10) / 9.0f;
            for (size_t i = 3; i < 6; ++i)
                values[i] = static_cast<float>((program * 7 + c * 3 + i * 5) % 11) / 10.0f;
            values[ParameterIndex::oversampling] = static_cast<float>((program + c) % 3) / 3.0f;
        }
}
} // namespace

TEST_F(ProcessorTest, TheAudioThreadNeverWaitsForTheCallbackLockWhileTheSoundChanges)
{
    processor->prepareToPlay(48000.0, 64);
    fillPrograms(*processor);
    auto source = makeProcessor();
    hostSets(*source, ParameterIndex::type, 8.0f / 9.0f);
    hostSets(*source, ParameterIndex::oversampling, 1.0f / 3.0f);
    juce::XmlElement preset("x");
    source->writePatchXml(preset, true);
    juce::MemoryBlock state;
    source->setCurrentProgram(7);
    source->getStateInformation(state);

    std::atomic<bool> running{true};
    std::atomic<long> blocks{0};
    std::atomic<long> waits{0};
    std::atomic<double> longestWait{0.0};
    std::atomic<long> silencedBlocks{0};
    std::atomic<int> blockSize{64};
    std::atomic<bool> largerBlockComing{false};
    std::thread audio(
        [&]
        {
            juce::AudioBuffer<float> buffer(2, 64);
            juce::MidiBuffer midi;
            long position = 0;
            double silentSince = 0.0;
            while (running.load())
            {
                // Now and then the host sends a block larger than any before, and the wrapper
                // prepares the processor for it on this thread, under the lock, first: here aimed
                // at the time the circuit is being re-initialised for a change.
                const bool silent = processor->fuzz.getSwitchState() == BMFuzz::SwitchState::silent;
                silentSince =
                    silent ? (silentSince > 0.0 ? silentSince : juce::Time::getMillisecondCounterHiRes())
                           : 0.0;
                if (silent && juce::Time::getMillisecondCounterHiRes() - silentSince > 1.5 &&
                    largerBlockComing.exchange(false))
                {
                    buffer.setSize(2, blockSize.load() + 1);
                    const juce::ScopedLock lock(processor->getCallbackLock());
                    processor->prepareToPlay(48000.0, buffer.getNumSamples());
                    blockSize = buffer.getNumSamples();
                }
                fillTone(buffer, position);
                if (const double waited = wrapperBlock(*processor, buffer, midi); waited > 0.0)
                {
                    waits.fetch_add(1);
                    longestWait = std::max(longestWait.load(), waited);
                }
                if (processor->isSuspended())
                    silencedBlocks.fetch_add(1);
                blocks.fetch_add(1);
            }
        });
    std::thread automation(
        [&]
        {
            std::mt19937 random(11);
            std::uniform_int_distribution<int> pick(0, 6);
            std::uniform_real_distribution<float> position(0.0f, 1.0f);
            while (running.load())
            {
                hostSets(*processor, pick(random), position(random));
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });

    constexpr int changes = 120;
    int completed = 0;
    for (int change = 0; change < changes; ++change)
    {
        if (change % 15 == 7)
            largerBlockComing = true;
        switch (change % 4)
        {
        case 0:
            processor->setCurrentProgram((change / 4) % 12);
            break;
        case 1:
            processor->selectChannel(
                processor->programs[static_cast<size_t>(processor->getCurrentProgram())].activeChannel == 0
                    ? 1
                    : 0);
            break;
        case 2:
            processor->readPatchXml(&preset, true);
            break;
        default:
            processor->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
            break;
        }
        if (!waitUntilTheCircuitHasTheValues(*processor))
            break;
        ++completed;
    }
    running = false;
    automation.join();
    audio.join();

    EXPECT_EQ(completed, changes) << "a change never reached the circuit";
    EXPECT_GT(blockSize.load(), 64) << "the audio thread never prepared";
    EXPECT_TRUE(tsbtest::waitUntil(
        "the last prepare to reach the model",
        [&] { return processor->fuzz.getBlockSize() == blockSize.load(); },
        [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }));
    EXPECT_EQ(waits.load(), 0) << "times the audio thread waited for the callback lock, in " << blocks.load()
                               << " blocks; the longest wait " << longestWait.load() << " ms";
    EXPECT_EQ(silencedBlocks.load(), 0) << "blocks cut to silence by suspended processing";
}

TEST_F(ProcessorTest, AnOfflineRenderPlaysOnThroughAProgramChangeAndAPresetLoad)
{
    // A bounce: the host renders as fast as it can on its own thread while the message thread
    // changes the program (with another factor) and loads a preset. The render holds no more exact
    // silence than the sample or two where the fades meet.
    processor->setNonRealtime(true);
    processor->prepareToPlay(48000.0, 512);
    storeValues(processor->programs[1].values[0],
                {1.0f, 0.5f, 3.0f / 9.0f, 0.8f, 0.3f, 0.6f, 1.0f, 2.0f / 3.0f});
    auto source = makeProcessor();
    hostSets(*source, ParameterIndex::type, 6.0f / 9.0f);
    hostSets(*source, ParameterIndex::level, 0.2f);
    juce::XmlElement preset("x");
    source->writePatchXml(preset, true);

    std::vector<float> output;
    output.reserve(1u << 24);
    std::atomic<bool> rendering{true};
    std::atomic<long> rendered{0};
    std::thread render(
        [&]
        {
            juce::AudioBuffer<float> buffer(2, 512);
            juce::MidiBuffer midi;
            long position = 0;
            while (rendering.load() && output.size() + 512 <= output.capacity())
            {
                fillTone(buffer, position);
                wrapperBlock(*processor, buffer, midi);
                output.insert(output.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + 512);
                rendered.fetch_add(1);
            }
        });
    const auto renderOn = [&](long blocks)
    {
        const long until = rendered.load() + blocks;
        return tsbtest::waitUntil("the render to go on", [&] { return rendered.load() >= until; });
    };

    EXPECT_TRUE(renderOn(100)) << "the render did not start";
    processor->setCurrentProgram(1);
    EXPECT_TRUE(waitUntilTheCircuitHasTheValues(*processor)) << "the program never reached the circuit";
    EXPECT_TRUE(renderOn(100));
    processor->readPatchXml(&preset, true);
    EXPECT_TRUE(waitUntilTheCircuitHasTheValues(*processor)) << "the preset never reached the circuit";
    EXPECT_TRUE(renderOn(100));
    rendering = false;
    render.join();

    EXPECT_EQ(processor->fuzz.getAppliedSettings().variant, 6);
    EXPECT_EQ(processor->fuzz.getAppliedSettings().oversamplingIndex, 0);
    EXPECT_LE(longestRunOfZeros(output), 2u) << "samples of exact silence in a row, in " << output.size();
}
