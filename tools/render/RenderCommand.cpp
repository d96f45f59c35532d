/*
 * Runs the render tool from its argument list. The order is: parse, print help, check that output
 * files differ from the input files and from each other, check parameter names against a throwaway
 * plug-in instance, then render either the demo or the files. Every rendering step builds a new
 * PluginSession and applies state, then preset, then single settings to it. Failures become one
 * prefixed line on err and an exit code: 2 for command-line mistakes and 1 for everything else.
 */
#include "RenderCommand.h"

#include "DemoRender.h"
#include "FileRender.h"
#include "PluginSession.h"
#include "RenderOptions.h"

namespace
{
constexpr const char* toolName = "tsb_render";

// The code defaults to failure; only command-line mistakes pass usageError.
int fail(std::ostream& err, const juce::String& message, int code = RenderCommand::failure)
{
    err << toolName << ": error: " << message << "\n";
    return code;
}

void warn(std::ostream& err, const juce::String& message)
{
    err << toolName << ": warning: " << message << "\n";
}

// State first, then the preset, then single values: the most specific setting wins.
juce::Result applySettings(PluginSession& session, const RenderOptions& options)
{
    // A default-constructed File means the option was not given.
    if (options.stateFile != juce::File())
        if (auto result = session.loadState(options.stateFile); result.failed())
            return result;

    if (options.presetFile != juce::File())
        if (auto result = session.loadPreset(options.presetFile); result.failed())
            return result;

    // Settings run in command-line order, so when a name is repeated, its last value is the one
    // left.
    for (const auto& [name, value] : options.settings)
        if (auto result = session.setParameter(name, value); result.failed())
            return result;

    return juce::Result::ok();
}

int renderDemo(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto renderVariant =
        [&](float typeValue, juce::AudioBuffer<float>& audio, double sampleRate, juce::String& name)
    {
        // Each variant gets a new instance, so no variant inherits another's processing state.
        PluginSession session;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        name = session.parameterText("type", typeValue);
        // type is set after applySettings, so the variant's value overrides any type taken from
        // the state, the preset or --set.
        session.setParameter("type", typeValue);
        return session.render(audio, sampleRate);
    };
    // DemoRender::run calls renderVariant and writes its report to out; its error message becomes
    // the single err line.
    if (auto result = DemoRender::run(renderVariant, out); result.failed())
        return fail(err, result.getErrorMessage());
    return RenderCommand::success;
}

int renderFiles(const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto sessionSteps =
        [&](juce::AudioBuffer<float>& audio, double sampleRate, bool processing, FileRender::Saves& saves)
    {
        // Input rendering and the state or preset saves share this one session, so the saved files
        // describe the settings that produced the audio.
        PluginSession session;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        // When processing is false, nothing is rendered, but the saves below are still collected
        // from the applied settings.
        if (processing)
            if (auto result = session.render(audio, sampleRate); result.failed())
                return result;
        // Written with the audio, once everything is ready.
        if (options.saveStateFile != juce::File())
            saves.push_back({options.saveStateFile, session.stateBytes()});
        if (options.savePresetFile != juce::File())
            saves.push_back({options.savePresetFile, session.presetBytes()});
        return juce::Result::ok();
    };
    // Without input nothing is prepared, so the rate is never used.
    if (auto result = FileRender::run(options, 0.0, sessionSteps, out,
                                      [&](const juce::String& message) { warn(err, message); });
        result.failed())
        return fail(err, result.getErrorMessage());
    // Success is returned only once FileRender::run has finished with everything it was given.
    return RenderCommand::success;
}
} // namespace

// Exit codes follow RenderCommand::ExitCode.
int RenderCommand::run(const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    RenderOptions options;

    // A parse failure is a usage error, so it exits with 2.
    if (auto parsed = RenderOptions::parse(arguments, options); parsed.failed())
        return fail(err, parsed.getErrorMessage(), usageError);

    // Help wins over everything else on a line that parsed, and it still exits with success.
    if (options.help)
    {
        out << RenderOptions::usage(toolName);
        return success;
    }

    // Output and input files are checked against each other before any file is read or written.
    if (auto apart = options.checkFilesApart(); apart.failed())
        return fail(err, apart.getErrorMessage(), usageError);

    // A name the plug-in does not know is a mistake on the command line, as a bad value is: it
    // is refused before any file is read.
    if (!options.settings.empty())
        if (auto known = options.checkNames(PluginSession().parameterNames()); known.failed())
            return fail(err, known.getErrorMessage(), usageError);

    // A run with no input, output or save file is the demo run.
    return options.isDemo() ? renderDemo(options, out, err) : renderFiles(options, out, err);
}
