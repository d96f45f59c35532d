#pragma once

#include "RenderOptions.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <ostream>

// The file run of the command-line front ends: reads the input file when one is given, lets the
// front end drive the plug-in its own way, then writes the output file. Everything that can
// fail on input is done before the output is written.
class FileRender final
{
public:
    FileRender() = delete;

    // Applies the settings, processes the audio in place when there is input and saves what the
    // options ask for. Without input the audio is empty and the rate the one given to run.
    using SessionSteps =
        std::function<juce::Result(juce::AudioBuffer<float>& audio, double sampleRate, bool processing)>;

    // Passes on what is worth a word but no failure (an input file that ends early).
    using Warn = std::function<void(const juce::String& message)>;

    static juce::Result run(const RenderOptions& options, double rateWithoutInput,
                            const SessionSteps& sessionSteps, std::ostream& out, const Warn& warn);
};
