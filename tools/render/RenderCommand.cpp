#include "RenderCommand.h"

#include "AudioFileIO.h"
#include "DemoPhrase.h"
#include "PluginSession.h"
#include "RenderOptions.h"

#include <cmath>

namespace
{
constexpr const char* toolName = "tsb_render";
constexpr int numVariants = 10;

int fail(std::ostream& err, const juce::String& message, int code = RenderCommand::failure)
{
    err << toolName << ": error: " << message << "\n";
    return code;
}

// State first, then the preset, then single values: the most specific setting wins.
juce::Result applySettings(PluginSession& session, const RenderOptions& options)
{
    if (options.stateFile != juce::File())
        if (auto result = session.loadState(options.stateFile); result.failed())
            return result;

    if (options.presetFile != juce::File())
        if (auto result = session.loadPreset(options.presetFile); result.failed())
            return result;

    for (const auto& [name, value] : options.settings)
        if (auto result = session.setParameter(name, value); result.failed())
            return result;

    return juce::Result::ok();
}

juce::String decibels(float gain)
{
    return gain > 0.0f ? juce::String(20.0 * std::log10(static_cast<double>(gain)), 1) + " dBFS"
                       : "-inf dBFS";
}

float rmsOf(const juce::AudioBuffer<float>& audio)
{
    double sum = 0.0;

    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto sample = static_cast<double>(audio.getSample(c, i));
            sum += sample * sample;
        }

    const auto count = static_cast<double>(audio.getNumChannels()) * audio.getNumSamples();
    return count > 0.0 ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}

juce::String fileNameFor(int variant, const juce::String& name)
{
    auto slug = name.toLowerCase().retainCharacters("abcdefghijklmnopqrstuvwxyz0123456789 ").trim();
    return juce::String(variant + 1).paddedLeft('0', 2) + "-" + slug.replaceCharacter(' ', '-') + ".wav";
}

int renderDemo(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile("out");

    if (auto created = folder.createDirectory(); created.failed())
        return fail(err,
                    "cannot create folder '" + folder.getFullPathName() + "': " + created.getErrorMessage());

    const auto phrase = DemoPhrase::render(DemoPhrase::defaultSampleRate);

    for (int variant = 0; variant < numVariants; ++variant)
    {
        PluginSession session;

        if (auto result = applySettings(session, options); result.failed())
            return fail(err, result.getErrorMessage());

        const float typeValue = static_cast<float>(variant) / (numVariants - 1);
        const auto name = session.parameterText("type", typeValue);
        session.setParameter("type", typeValue);

        auto audio = phrase;

        if (auto result = session.render(audio, DemoPhrase::defaultSampleRate); result.failed())
            return fail(err, result.getErrorMessage());

        const auto file = folder.getChildFile(fileNameFor(variant, name));

        if (auto result = AudioFileIO::writeWav(file, audio, DemoPhrase::defaultSampleRate); result.failed())
            return fail(err, result.getErrorMessage());

        const float peak = audio.getMagnitude(0, audio.getNumSamples());
        out << name.paddedRight(' ', 11) << "  out/" << file.getFileName().paddedRight(' ', 18) << "  peak "
            << decibels(peak).paddedLeft(' ', 10) << "  rms " << decibels(rmsOf(audio)).paddedLeft(' ', 10)
            << "\n";
    }

    return RenderCommand::success;
}

int renderFiles(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    // Everything that can fail on input is done before anything is written.
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
    const bool processing = options.inputFile != juce::File();

    if (processing)
        if (auto result = AudioFileIO::readWav(options.inputFile, audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());

    PluginSession session;

    if (auto result = applySettings(session, options); result.failed())
        return fail(err, result.getErrorMessage());

    if (processing)
        if (auto result = session.render(audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());

    if (options.saveStateFile != juce::File())
        if (auto result = session.saveState(options.saveStateFile); result.failed())
            return fail(err, result.getErrorMessage());

    if (options.savePresetFile != juce::File())
        if (auto result = session.savePreset(options.savePresetFile); result.failed())
            return fail(err, result.getErrorMessage());

    if (processing)
    {
        if (auto result = AudioFileIO::writeWav(options.outputFile, audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());

        out << options.outputFile.getFileName() << ": " << audio.getNumChannels() << " ch, "
            << juce::String(sampleRate, 0) << " Hz, " << audio.getNumSamples() << " samples, peak "
            << decibels(audio.getMagnitude(0, audio.getNumSamples())) << ", rms " << decibels(rmsOf(audio))
            << "\n";
    }

    return RenderCommand::success;
}
} // namespace

int RenderCommand::run(const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    RenderOptions options;

    if (auto parsed = RenderOptions::parse(arguments, options); parsed.failed())
        return fail(err, parsed.getErrorMessage(), usageError);

    if (options.help)
    {
        out << RenderOptions::usage();
        return success;
    }

    return options.isDemo() ? renderDemo(options, out, err) : renderFiles(options, out, err);
}
