#include "AaxHostCommand.h"

#include "AudioFileIO.h"
#include "DemoPhrase.h"
#include "DescriptionPrinter.h"
#include "ModuleSession.h"
#include "RenderOptions.h"
#include "StandInHost.h"

#include <sstream>

namespace
{
constexpr const char* toolName = "aaxhost";
constexpr int numVariants = 10;

int fail(std::ostream& err, const juce::String& message, int code = AaxHostCommand::failure)
{
    err << toolName << ": error: " << message << "\n";
    return code;
}

juce::String usage()
{
    return "usage: aaxhost [--module FILE] [--describe] [render options]\n"
           "  --module FILE           the plug-in module to load (default: the one built with this host)\n"
           "  --describe              print what the module registers, then stop\n"
           "  --editor MILLISECONDS   open the editor for that long (in a window when DISPLAY is set)\n"
           "The render options are those of tsb_render, applied through the module's host\n"
           "interface; presets (--preset, --save-preset) belong to the plug-in's editor and are not\n"
           "reachable through it.\n\n" +
           RenderOptions::usage();
}

// The state first, then single values, as the render tool does.
juce::Result applySettings(ModuleSession& session, const RenderOptions& options)
{
    if (options.stateFile != juce::File())
        if (auto result = session.loadState(options.stateFile); result.failed())
            return result;
    for (const auto& [name, value] : options.settings)
        if (auto result = session.setParameter(name, value); result.failed())
            return result;
    return juce::Result::ok();
}

juce::String fileNameFor(int variant, const juce::String& name)
{
    auto slug = name.toLowerCase().retainCharacters("abcdefghijklmnopqrstuvwxyz0123456789 ").trim();
    return juce::String(variant + 1).paddedLeft('0', 2) + "-" + slug.replaceCharacter(' ', '-') + ".wav";
}

int renderDemo(aaxhost::StandInHost& host, const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile("out");
    if (auto created = folder.createDirectory(); created.failed())
        return fail(err,
                    "cannot create folder '" + folder.getFullPathName() + "': " + created.getErrorMessage());

    const auto phrase = DemoPhrase::render(DemoPhrase::defaultSampleRate);
    for (int variant = 0; variant < numVariants; ++variant)
    {
        ModuleSession session(host);
        if (auto opened = session.open(phrase.getNumChannels(), DemoPhrase::defaultSampleRate);
            opened.failed())
            return fail(err, opened.getErrorMessage());
        if (auto result = applySettings(session, options); result.failed())
            return fail(err, result.getErrorMessage());

        const float typeValue = static_cast<float>(variant) / (numVariants - 1);
        const auto name = session.parameterText("type", typeValue);
        if (auto result = session.setParameter("type", typeValue); result.failed())
            return fail(err, result.getErrorMessage());

        auto audio = phrase;
        if (auto result = session.render(audio, DemoPhrase::defaultSampleRate); result.failed())
            return fail(err, result.getErrorMessage());
        const auto file = folder.getChildFile(fileNameFor(variant, name));
        if (auto result = AudioFileIO::writeWav(file, audio, DemoPhrase::defaultSampleRate); result.failed())
            return fail(err, result.getErrorMessage());
        out << name.paddedRight(' ', 11) << "  out/" << file.getFileName() << "\n";
    }
    return AaxHostCommand::success;
}

int renderFiles(aaxhost::StandInHost& host, const RenderOptions& options, int editorTime, std::ostream& out,
                std::ostream& err)
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 48000.0;
    const bool processing = options.inputFile != juce::File();
    if (processing)
        if (auto result = AudioFileIO::readWav(options.inputFile, audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());

    ModuleSession session(host);
    if (auto opened = session.open(processing ? audio.getNumChannels() : 2, sampleRate); opened.failed())
        return fail(err, opened.getErrorMessage());
    if (auto result = applySettings(session, options); result.failed())
        return fail(err, result.getErrorMessage());
    if (editorTime > 0)
        if (auto result = session.showEditor(editorTime, out); result.failed())
            return fail(err, result.getErrorMessage());
    if (processing)
        if (auto result = session.render(audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());
    if (options.saveStateFile != juce::File())
        if (auto result = session.saveState(options.saveStateFile); result.failed())
            return fail(err, result.getErrorMessage());
    if (processing)
    {
        if (auto result = AudioFileIO::writeWav(options.outputFile, audio, sampleRate); result.failed())
            return fail(err, result.getErrorMessage());
        out << options.outputFile.getFileName() << ": " << audio.getNumChannels() << " ch, "
            << juce::String(sampleRate, 0) << " Hz, " << audio.getNumSamples() << " samples\n";
    }
    return AaxHostCommand::success;
}
} // namespace

int AaxHostCommand::run(const juce::StringArray& arguments, const juce::String& defaultModule,
                        std::ostream& out, std::ostream& err)
{
    juce::String modulePath = defaultModule;
    bool describe = false;
    int editorTime = 0;
    juce::StringArray renderArguments;
    for (int i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == "--module")
        {
            if (i + 1 >= arguments.size())
                return fail(err, "--module needs a value (see --help)", usageError);
            modulePath = arguments[++i];
        }
        else if (arguments[i] == "--describe")
            describe = true;
        else if (arguments[i] == "--editor")
        {
            if (i + 1 >= arguments.size() || !arguments[i + 1].containsOnly("0123456789"))
                return fail(err, "--editor needs a time in milliseconds (see --help)", usageError);
            editorTime = arguments[++i].getIntValue();
        }
        else
            renderArguments.add(arguments[i]);
    }

    RenderOptions options;
    if (auto parsed = RenderOptions::parse(renderArguments, options); parsed.failed())
        return fail(err, parsed.getErrorMessage(), usageError);
    if (options.help)
    {
        out << usage();
        return success;
    }
    if (options.presetFile != juce::File() || options.savePresetFile != juce::File())
        return fail(err,
                    "presets are loaded and saved by the plug-in's editor, not through the host interface",
                    usageError);

    aaxhost::StandInHost host(modulePath.toStdString());
    if (!host.module().loaded())
        return fail(err, juce::String(host.module().error()));
    if (const acfResult started = host.startup(); started != ACF_OK)
        return fail(err, "the module's start-up answered " + juce::String(started));
    if (const acfResult registered = host.registerPlugin(); registered != ACF_OK)
        return fail(err, "the module's registration answered " + juce::String(registered));

    int code = success;
    if (describe)
    {
        std::ostringstream text;
        aaxhost::DescriptionPrinter::print(text, host.description());
        out << text.str();
    }
    else
        code = options.isDemo() && editorTime == 0 ? renderDemo(host, options, out, err)
                                                   : renderFiles(host, options, editorTime, out, err);

    if (const acfResult alive = host.canUnloadNow(); alive != 0)
        code = fail(err, juce::String(alive) + " objects of the module are still alive");
    host.shutdown();
    return code;
}
