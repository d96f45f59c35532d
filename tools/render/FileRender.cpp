#include "FileRender.h"

#include "AudioFileIO.h"
#include "LevelReport.h"

juce::Result FileRender::run(const RenderOptions& options, double rateWithoutInput,
                             const SessionSteps& sessionSteps, std::ostream& out, const Warn& warn)
{
    juce::AudioBuffer<float> audio;
    double sampleRate = rateWithoutInput;
    const bool processing = options.inputFile != juce::File();
    if (processing)
    {
        juce::String warning;
        if (auto result = AudioFileIO::readWav(options.inputFile, audio, sampleRate, &warning);
            result.failed())
            return result;
        if (warning.isNotEmpty())
            warn(warning);
    }

    if (auto result = sessionSteps(audio, sampleRate, processing); result.failed())
        return result;

    if (processing)
    {
        if (auto result = AudioFileIO::writeWav(options.outputFile, audio, sampleRate); result.failed())
            return result;
        out << LevelReport::outputFile(options.outputFile, audio, sampleRate) << "\n";
    }
    return juce::Result::ok();
}
