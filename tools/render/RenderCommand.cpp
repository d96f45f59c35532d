#include "RenderCommand.h"

#include "DemoRender.h"
#include "FileRender.h"
#include "PluginSession.h"
#include "RenderOptions.h"

#include <cmath>

namespace
{
constexpr const char* toolName = "tsb_render";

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

int renderDemo(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto renderVariant =
        [&](float typeValue, juce::AudioBuffer<float>& audio, double sampleRate, juce::String& name)
    {
        PluginSession session;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        name = session.parameterText("type", typeValue);
        session.setParameter("type", typeValue);
        return session.render(audio, sampleRate);
    };
    const auto reportFile =
        [&](const juce::String& name, const juce::File& file, const juce::AudioBuffer<float>& audio)
    {
        const float peak = audio.getMagnitude(0, audio.getNumSamples());
        out << name.paddedRight(' ', 11) << "  out/" << file.getFileName().paddedRight(' ', 18) << "  peak "
            << decibels(peak).paddedLeft(' ', 10) << "  rms " << decibels(rmsOf(audio)).paddedLeft(' ', 10)
            << "\n";
    };

    if (auto result = DemoRender::run(renderVariant, reportFile); result.failed())
        return fail(err, result.getErrorMessage());
    return RenderCommand::success;
}

int renderFiles(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto sessionSteps = [&](juce::AudioBuffer<float>& audio, double sampleRate, bool processing)
    {
        PluginSession session;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        if (processing)
            if (auto result = session.render(audio, sampleRate); result.failed())
                return result;
        if (options.saveStateFile != juce::File())
            if (auto result = session.saveState(options.saveStateFile); result.failed())
                return result;
        if (options.savePresetFile != juce::File())
            if (auto result = session.savePreset(options.savePresetFile); result.failed())
                return result;
        return juce::Result::ok();
    };
    const auto reportOutput = [&](const juce::AudioBuffer<float>& audio, double sampleRate)
    {
        out << FileRender::describeOutput(options.outputFile, audio, sampleRate) << ", peak "
            << decibels(audio.getMagnitude(0, audio.getNumSamples())) << ", rms " << decibels(rmsOf(audio))
            << "\n";
    };

    // Without input nothing is prepared, so the rate is never used.
    if (auto result = FileRender::run(options, 0.0, sessionSteps, reportOutput); result.failed())
        return fail(err, result.getErrorMessage());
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
