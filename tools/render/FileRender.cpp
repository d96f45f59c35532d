#include "FileRender.h"

#include "AudioFileIO.h"

juce::Result FileRender::run(const RenderOptions& options, double rateWithoutInput,
                             const SessionSteps& sessionSteps, const OutputReporter& reportOutput)
{
    juce::AudioBuffer<float> audio;
    double sampleRate = rateWithoutInput;
    const bool processing = options.inputFile != juce::File();
    if (processing)
        if (auto result = AudioFileIO::readWav(options.inputFile, audio, sampleRate); result.failed())
            return result;

    if (auto result = sessionSteps(audio, sampleRate, processing); result.failed())
        return result;

    if (processing)
    {
        if (auto result = AudioFileIO::writeWav(options.outputFile, audio, sampleRate); result.failed())
            return result;
        reportOutput(audio, sampleRate);
    }
    return juce::Result::ok();
}

juce::String FileRender::describeOutput(const juce::File& file, const juce::AudioBuffer<float>& audio,
                                        double sampleRate)
{
    return file.getFileName() + ": " + juce::String(audio.getNumChannels()) + " ch, " +
           juce::String(sampleRate, 0) + " Hz, " + juce::String(audio.getNumSamples()) + " samples";
}
