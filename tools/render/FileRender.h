#pragma once

#include "RenderOptions.h"
#include "SafeFileWriter.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <functional>
#include <ostream>
#include <vector>

// The file run of the command-line front ends: reads the input file when one is given, lets the
// front end drive the plug-in its own way, then writes the output file and the files the front end
// saves. A run that fails leaves every file it was to write as it was: what can be known before
// (a missing folder, a folder named as a file) is checked before anything is read, and the files
// are written together, once all of them are ready (SafeFileWriter::writeAll).
class FileRender final
{
public:
    FileRender() = delete;

    // The files a run saves besides the audio (a state, a preset) and what they are to hold.
    using Saves = std::vector<SafeFileWriter::Content>;

    // Applies the settings, processes the audio in place when there is input and adds to saves
    // what the options ask to save; it writes nothing itself. Without input the audio is empty and
    // the rate the one given to run.
    using SessionSteps = std::function<juce::Result(juce::AudioBuffer<float>& audio, double sampleRate,
                                                    bool processing, Saves& saves)>;

    // Passes on what is worth a word but no failure (an input file that ends early).
    using Warn = std::function<void(const juce::String& message)>;

    static juce::Result run(const RenderOptions& options, double rateWithoutInput,
                            const SessionSteps& sessionSteps, std::ostream& out, const Warn& warn);
};
