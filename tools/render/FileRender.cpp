/*
 * Runs one render in stages. It checks every target first, then reads the input when there is one
 * and lets the front end's steps process the audio and collect saves. Finally it writes the output
 * and those saves in a single writeAll call and reports the output's levels.
 */
#include "FileRender.h"

#include "AudioFileIO.h"
#include "LevelReport.h"

juce::Result FileRender::run(const RenderOptions& options, double rateWithoutInput,
                             const SessionSteps& sessionSteps, std::ostream& out, const Warn& warn)
{
    // A default File means no input: then no output file is checked or written, and the audio
    // stays empty.
    const bool processing = options.inputFile != juce::File();

    // A run that cannot write where it is to is refused before it reads or processes anything.
    for (const auto& target :
         {processing ? options.outputFile : juce::File(), options.saveStateFile, options.savePresetFile})
        if (target != juce::File())
            if (auto checked = SafeFileWriter::checkTarget(target); checked.failed())
                return checked;

    juce::AudioBuffer<float> audio;
    double sampleRate = rateWithoutInput;
    if (processing)
    {
        juce::String warning;
        if (auto result = AudioFileIO::readWav(options.inputFile, audio, sampleRate, &warning);
            result.failed())
            return result;
        // An input that is cut short still renders; only the message goes to warn.
        if (warning.isNotEmpty())
            warn(warning);
    }

    Saves saves;
    if (auto result = sessionSteps(audio, sampleRate, processing, saves); result.failed())
        return result;

    // Every file at once: none is changed unless all of them can be written.
    std::vector<SafeFileWriter::Content> files;
    if (processing)
    {
        files.push_back({options.outputFile, {}});
        if (auto result = AudioFileIO::encodeWav(options.outputFile, audio, sampleRate, files.back().bytes);
            result.failed())
            return result;
    }
    for (auto& save : saves)
        files.push_back(std::move(save));
    if (auto result = SafeFileWriter::writeAll(files); result.failed())
        return result;

    // The report follows the write, so it is printed only for a file that was written.
    if (processing)
        out << LevelReport::outputFile(options.outputFile, audio, sampleRate) << "\n";
    return juce::Result::ok();
}
