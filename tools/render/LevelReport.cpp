/*
 * Formats the one-line level reports of the render tools, with peaks and RMS levels in dBFS.
 */
#include "LevelReport.h"

#include <cmath>

juce::String LevelReport::demoFile(const juce::String& name, const juce::File& file,
                                   const juce::AudioBuffer<float>& audio)
{
    const float peak = audio.getMagnitude(0, audio.getNumSamples());
    // Fixed widths line up the rows of a demo run, and "out/" matches the folder DemoRender writes
    // into.
    return name.paddedRight(' ', 11) + "  out/" + file.getFileName().paddedRight(' ', 18) + "  peak " +
           decibels(peak).paddedLeft(' ', 10) + "  rms " + decibels(rms(audio)).paddedLeft(' ', 10);
}

juce::String LevelReport::outputFile(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                     double sampleRate)
{
    return file.getFileName() + ": " + juce::String(audio.getNumChannels()) + " ch, " +
           juce::String(sampleRate, 0) + " Hz, " + juce::String(audio.getNumSamples()) + " samples, peak " +
           decibels(audio.getMagnitude(0, audio.getNumSamples())) + ", rms " + decibels(rms(audio));
}

juce::String LevelReport::decibels(float gain)
{
    // 20·log10 of the gain, to one decimal: a peak of 0.5 reads -6.0 dBFS, and zero reads -inf
    // dBFS rather than taking a log of zero.
    return gain > 0.0f ? juce::String(20.0 * std::log10(static_cast<double>(gain)), 1) + " dBFS"
                       : "-inf dBFS";
}

float LevelReport::rms(const juce::AudioBuffer<float>& audio)
{
    double sum = 0.0;
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto sample = static_cast<double>(audio.getSample(c, i));
            sum += sample * sample;
        }
    // All channels are averaged together: a stereo buffer of full-scale ±1 samples gives 1 (0.0
    // dBFS), and an empty buffer gives 0.
    const auto count = static_cast<double>(audio.getNumChannels()) * audio.getNumSamples();
    return count > 0.0 ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}
