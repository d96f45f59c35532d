#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

// The lines the command-line front ends print for what they wrote, with the audio's levels.
class LevelReport final
{
public:
    LevelReport() = delete;

    // "<name>  out/<file>  peak <dBFS>  rms <dBFS>", one line of the demo run.
    static juce::String demoFile(const juce::String& name, const juce::File& file,
                                 const juce::AudioBuffer<float>& audio);

    // "<file name>: <channels> ch, <rate> Hz, <length> samples, peak <dBFS>, rms <dBFS>".
    static juce::String outputFile(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                   double sampleRate);

    // "-inf dBFS" for silence.
    static juce::String decibels(float gain);
    static float rms(const juce::AudioBuffer<float>& audio);
};
