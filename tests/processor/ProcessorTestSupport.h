#pragma once

#include "ParameterAt.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <array>
#include <memory>

// A processor as a host creates it, with the framework's message thread in place (the
// model's timer needs one).
class ProcessorTest : public ::testing::Test
{
public:
    static std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> makeProcessor()
    {
        std::unique_ptr<juce::AudioProcessor> created(createPluginFilter());
        auto* concrete = dynamic_cast<TrivaneSkyBiscuitAudioProcessor*>(created.get());

        if (concrete == nullptr)
            return nullptr;

        created.release();
        return std::unique_ptr<TrivaneSkyBiscuitAudioProcessor>(concrete);
    }

protected:
    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<TrivaneSkyBiscuitAudioProcessor> processor = makeProcessor();

    // Sets a parameter the way a host's automation does.
    static void hostSets(TrivaneSkyBiscuitAudioProcessor& p, int index, float value)
    {
        tsbtest::parameterAt(p, index).setValueNotifyingHost(value);
    }

    static float liveValue(const TrivaneSkyBiscuitAudioProcessor& p, int index)
    {
        return tsbtest::parameterAt(p, index).getValue();
    }

    // A program change, preset load, state restore or A/B switch sets the parameters at once;
    // the circuit takes the values a moment later (after a fade, through the model's timer, or
    // at once when no audio has run). Pumps this thread's message loop until it has.
    static ::testing::AssertionResult waitUntilTheCircuitHasTheValues(TrivaneSkyBiscuitAudioProcessor& p)
    {
        return tsbtest::waitUntil(
            "the circuit to take the values", [&p] { return !p.fuzz.isReloadPending(); },
            [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); });
    }
};

// Writes plain values over a channel of a program, one by one.
inline void storeValues(ProgramRecord::ChannelValues& values, const std::array<float, 8>& plain)
{
    for (size_t i = 0; i < plain.size(); ++i)
        values[i].store(plain[i]);
}

// Parameter indices, in the order the host sees them.
namespace ParameterIndex
{
constexpr int onBypass = 0;
constexpr int inputVol = 1;
constexpr int type = 2;
constexpr int sustain = 3;
constexpr int tone = 4;
constexpr int level = 5;
constexpr int dryWet = 6;
constexpr int oversampling = 7;
} // namespace ParameterIndex
