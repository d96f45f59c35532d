// The processor's threads as a host runs them: automation on its own thread, program changes,
// preset loads, state saves and restores on the message thread, blocks on the audio thread.
// Built as a program of its own, which the ThreadSanitizer build runs.
#include "PatchXml.h"
#include "ProcessorTestSupport.h"

#include <atomic>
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
