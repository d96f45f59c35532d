#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <ostream>

// The demo run of the command-line front ends: the demo phrase through each circuit variant in
// turn, each into its own 32-bit float WAV file in the folder "out" below the working folder.
// The front end supplies the one thing that differs between them, how a variant reaches the
// plug-in; every file written is reported on out with its levels.
class DemoRender final
{
public:
    DemoRender() = delete;

    static constexpr int numVariants = 10;

    // Processes the phrase in place with the variant the type parameter's normalised value
    // selects, and gives the variant's name as the plug-in shows it.
    using VariantRenderer = std::function<juce::Result(float typeValue, juce::AudioBuffer<float>& audio,
                                                       double sampleRate, juce::String& name)>;

    // Stops at the first failure and answers it; the files written before it stay.
    static juce::Result run(const VariantRenderer& renderVariant, std::ostream& out);
};
