#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A short, guitar-like phrase of plucked strings (Karplus-Strong synthesis): a power chord,
// a few single notes, a second chord and a sustained note. It is the same on every run (the
// pluck noise comes from a fixed seed), stereo with the strings spread slightly, and peaks
// at half of full scale, about the level of a guitar at an instrument input.
class DemoPhrase final
{
public:
    DemoPhrase() = delete;

    static constexpr double defaultSampleRate = 48000.0;

    static juce::AudioBuffer<float> render(double sampleRate = defaultSampleRate);
};
