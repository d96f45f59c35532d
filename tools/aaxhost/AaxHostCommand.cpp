/*
 * Command-line front end of a host that loads a plug-in module and drives it through its AAX
 * interface. run takes the host's own options and forwards the rest to RenderOptions::parse. It
 * then refuses conflicting combinations, loads, starts and registers the module, and checks any
 * --set names against a real instance. After that it hands over to one of four paths: describe,
 * editor window, demo render or file render. Each path opens its own ModuleSession, in which
 * applySettings loads a state file before single parameter values. Errors are written to err with
 * the tool's prefix, and a command-line mistake returns usageError rather than failure.
 */
#include "AaxHostCommand.h"

#include "AudioFileIO.h"
#include "DemoPhrase.h"
#include "DemoRender.h"
#include "DescriptionPrinter.h"
#include "EditorSession.h"
#include "FileRender.h"
#include "ModuleSession.h"
#include "RenderOptions.h"
#include "StandInHost.h"

#include <cstdlib>
#include <sstream>

namespace
{
constexpr const char* toolName = "aaxhost";

// Returns the code so callers can write `return fail(...)`. The default is failure; mistakes on
// the command line pass usageError.
int fail(std::ostream& err, const juce::String& message, int code = AaxHostCommand::failure)
{
    err << toolName << ": error: " << message << "\n";
    return code;
}

void warn(std::ostream& err, const juce::String& message)
{
    err << toolName << ": warning: " << message << "\n";
}

// Adds the host's own options and notes to the usage text from RenderOptions.
juce::String usage()
{
    return RenderOptions::usage(
               toolName, false,
               "  --module FILE           the plug-in module to load (default: the one "
               "built with this host)\n"
               "  --describe              print what the module registers, then stop\n"
               "  --editor MILLISECONDS   open the editor for that long (in a window when "
               "DISPLAY is set)\n"
               "  --gui                   open the editor in a window and play the demo phrase\n"
               "                          (or --in FILE) through it in a loop, until the window\n"
               "                          is closed; needs an X display\n"
               "  --screenshot FILE.png   write a picture of the editor's window, then stop\n"
               "  --size WxH              open the editor at this size (its proportions stay;\n"
               "                          the width decides)\n"
               "  --control               with --gui: take commands on standard input (for tests)\n") +
           "\nThe audio goes through the plug-in module, loaded and driven as an AAX host drives it.\n"
           "A host sees a ninth parameter, the master bypass the framework's AAX wrapper adds:\n"
           "--set \"Master Bypass=1\". Presets are read and written by the plug-in itself, which the\n"
           "host interface does not reach; tsb_render applies them through the processor directly.\n";
}

// The state first, then single values, as the render tool does.
juce::Result applySettings(ModuleSession& session, const RenderOptions& options)
{
    // The state file comes first, so single values given with --set override what it holds. The
    // first error stops the rest.
    if (options.stateFile != juce::File())
        if (auto result = session.loadState(options.stateFile); result.failed())
            return result;
    for (const auto& [name, value] : options.settings)
        if (auto result = session.setParameter(name, value); result.failed())
            return result;
    return juce::Result::ok();
}

// DemoRender::run calls renderVariant once for each variant, and every call opens a fresh session.
// The variant's type is set after applySettings, so it replaces any "type" given with --set.
int renderDemo(aaxhost::StandInHost& host, const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto renderVariant =
        [&](float typeValue, juce::AudioBuffer<float>& audio, double sampleRate, juce::String& name)
    {
        ModuleSession session(host);
        if (auto opened = session.open(audio.getNumChannels(), sampleRate); opened.failed())
            return opened;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        // The name is asked of the module for typeValue before that value is set.
        name = session.parameterText("type", typeValue);
        if (auto result = session.setParameter("type", typeValue); result.failed())
            return result;
        // Pre-roll runs before the real render.
        if (auto result = session.preRoll(); result.failed())
            return result;
        return session.render(audio, sampleRate);
    };
    if (auto result = DemoRender::run(renderVariant, out); result.failed())
        return fail(err, result.getErrorMessage());
    return AaxHostCommand::success;
}

// The editor in a window of its own, with audio playing through the plug-in as in a session.
struct EditorRun
{
    // A width and height of 0 mean no size was asked for. Exactly one of screenshot, control or
    // the plain window path is taken later.
    bool gui = false;
    bool control = false;
    juce::File screenshot;
    int width = 0;
    int height = 0;
};

int runEditor(aaxhost::StandInHost& host, const RenderOptions& options, const EditorRun& run,
              std::ostream& out, std::ostream& err)
{
    juce::AudioBuffer<float> loop;
    // A WAV input may replace this sample rate with its own.
    double sampleRate = DemoPhrase::defaultSampleRate;
    if (options.inputFile != juce::File())
    {
        juce::String warning;
        if (auto read = AudioFileIO::readWav(options.inputFile, loop, sampleRate, &warning); read.failed())
            return fail(err, read.getErrorMessage());
        // A warning from reading the WAV is reported, but the run goes on.
        if (warning.isNotEmpty())
            warn(err, warning);
    }
    else
        loop = DemoPhrase::render(sampleRate);

    ModuleSession session(host);
    // The instance gets as many channels as the loop has.
    if (auto opened = session.open(loop.getNumChannels(), sampleRate); opened.failed())
        return fail(err, opened.getErrorMessage());
    if (auto result = applySettings(session, options); result.failed())
        return fail(err, result.getErrorMessage());
    // Only the width is sent to the session; the height is only used to report a difference.
    if (run.width > 0)
        if (auto result = session.setEditorWidth(run.width); result.failed())
            return fail(err, result.getErrorMessage());

    EditorSession editor(session, loop);
    if (auto opened = editor.open(); opened.failed())
    {
        // Where a display comes from: aaxhost takes the one DISPLAY names, for a picture too;
        // scripts/run starts a virtual one for a picture.
        auto message = opened.getErrorMessage();
        // The hint about a display is added only when there is none. Other failures to open keep
        // their bare message.
        if (!editor.hasDisplay())
            message << (run.gui ? "; --gui needs a display to show the window on (a desktop session or X "
                                  "forwarding; scripts/run --screenshot FILE.png takes a picture of the "
                                  "editor without one)"
                                : "; --screenshot takes its picture of a window on a display "
                                  "(scripts/run --screenshot starts a virtual display for it)");
        return fail(err, message);
    }
    const auto size = editor.viewSize();
    // The width must match exactly, and the height within one pixel. For example, asking for
    // 795x975 and getting 795 x 976 prints nothing.
    if (run.width > 0 && (size.x != run.width || (run.height > 0 && std::abs(size.y - run.height) > 1)))
        out << "editor: opened at " << size.x << " x " << size.y << " (asked for " << run.width << " x "
            << run.height << "; the pedal keeps its proportions within 375 x 460 to 1060 x 1300)\n";

    if (run.screenshot != juce::File())
    {
        // Long enough for the editor's first ticks and paints, and for a few blocks of audio.
        editor.run(1500);
        if (auto saved = editor.saveScreenshot(run.screenshot); saved.failed())
            return fail(err, saved.getErrorMessage());
        out << "screenshot: " << run.screenshot.getFullPathName() << " (" << size.x << " x " << size.y
            << ")\n";
    }
    else if (run.control)
        editor.serve(out);
    else
    {
        out << "editor: " << size.x << " x " << size.y << "; close its window to stop\n";
        // Flushed so a script reading the output sees the line before the window blocks.
        out.flush();
        editor.runUntilClosed();
    }
    return AaxHostCommand::success;
}

// FileRender::run calls sessionSteps. Without input, processing is false and the instance is still
// made, as stereo, for the editor and the saved state.
int renderFiles(aaxhost::StandInHost& host, const RenderOptions& options, int editorTime, std::ostream& out,
                std::ostream& err)
{
    const auto sessionSteps =
        [&](juce::AudioBuffer<float>& audio, double sampleRate, bool processing, FileRender::Saves& saves)
    {
        ModuleSession session(host);
        if (auto opened = session.open(processing ? audio.getNumChannels() : 2, sampleRate); opened.failed())
            return opened;
        if (auto result = applySettings(session, options); result.failed())
            return result;
        // The editor is shown before any audio is rendered.
        if (editorTime > 0)
            if (auto result = session.showEditor(editorTime, out); result.failed())
                return result;
        if (processing)
        {
            if (auto result = session.preRoll(); result.failed())
                return result;
            if (auto result = session.render(audio, sampleRate); result.failed())
                return result;
        }
        // Written with the audio, once everything is ready.
        if (options.saveStateFile != juce::File())
        {
            // The entry is added first, and takeState then fills its bytes in place. FileRender
            // writes it out with the audio.
            saves.push_back({options.saveStateFile, {}});
            if (auto result = session.takeState(saves.back().bytes); result.failed())
                return result;
        }
        return juce::Result::ok();
    };
    // Without input the instance is still made (for the editor and the saved state), as stereo at 48 kHz.
    if (auto result = FileRender::run(options, 48000.0, sessionSteps, out,
                                      [&](const juce::String& message) { warn(err, message); });
        result.failed())
        return fail(err, result.getErrorMessage());
    return AaxHostCommand::success;
}

// The description and the parameters go into a buffer that is printed even when the instance fails
// to open. In that case the parameter list is missing and the code is failure.
int describeModule(aaxhost::StandInHost& host, std::ostream& out, std::ostream& err)
{
    std::ostringstream text;
    aaxhost::DescriptionPrinter::print(text, host.description());
    // The parameters exist once an instance does: a stereo one at 48 kHz.
    ModuleSession session(host);
    int code = AaxHostCommand::success;
    if (auto opened = session.open(2, 48000.0); opened.failed())
        code = fail(err, opened.getErrorMessage());
    else
        session.printParameters(text);
    out << text.str();
    return code;
}

// A name the plug-in does not know is a mistake on the command line, as a bad value is: it is
// refused before any file is read. The names are the instance's, so one is made to ask.
int checkParameterNames(aaxhost::StandInHost& host, const RenderOptions& options, std::ostream& err)
{
    // With no names to check, no instance is made.
    if (options.settings.empty())
        return AaxHostCommand::success;
    ModuleSession session(host);
    if (auto opened = session.open(2, 48000.0); opened.failed())
        return fail(err, opened.getErrorMessage());
    // An unknown name counts as a usage error, not a failure of the module.
    if (auto known = options.checkNames(session.parameterNames()); known.failed())
        return fail(err, known.getErrorMessage(), AaxHostCommand::usageError);
    return AaxHostCommand::success;
}
} // namespace

int AaxHostCommand::run(const juce::StringArray& arguments, const juce::String& defaultModule,
                        std::ostream& out, std::ostream& err)
{
    juce::String modulePath = defaultModule;
    bool describe = false;
    int editorTime = 0;
    EditorRun editorRun;
    juce::StringArray renderArguments;
    // The host's own options are consumed here; every other argument goes on to RenderOptions in
    // its original order.
    for (int i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == "--module")
        {
            if (i + 1 >= arguments.size())
                return fail(err, "--module needs a value (see --help)", usageError);
            // An empty path would read as the current folder.
            if (arguments[i + 1].isEmpty())
                return fail(err, "--module needs the module's file; the path given is empty (see --help)",
                            usageError);
            modulePath = arguments[++i];
        }
        else if (arguments[i] == "--describe")
            describe = true;
        else if (arguments[i] == "--editor")
        {
            // Only digits are accepted, so a negative time is refused.
            if (i + 1 >= arguments.size() || !arguments[i + 1].containsOnly("0123456789"))
                return fail(err, "--editor needs a time in milliseconds (see --help)", usageError);
            editorTime = arguments[++i].getIntValue();
        }
        else if (arguments[i] == "--gui")
            editorRun.gui = true;
        else if (arguments[i] == "--control")
            editorRun.control = true;
        else if (arguments[i] == "--screenshot")
        {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return fail(err, "--screenshot needs a file (see --help)", usageError);
            // The picture is a PNG whatever its name: another name would pass it off as another kind.
            if (!arguments[i + 1].endsWithIgnoreCase(".png"))
                return fail(err,
                            "--screenshot writes its picture as PNG; give it a name ending in .png, not '" +
                                arguments[i + 1] + "'",
                            usageError);
            // A relative name is resolved against the working directory.
            editorRun.screenshot = juce::File::getCurrentWorkingDirectory().getChildFile(arguments[++i]);
        }
        else if (arguments[i] == "--size")
        {
            // A missing value becomes an empty string, which then fails the check.
            const juce::String size = i + 1 < arguments.size() ? arguments[i + 1] : juce::String();
            const auto width = size.upToFirstOccurrenceOf("x", false, true);
            const auto height = size.fromFirstOccurrenceOf("x", false, true);
            // A side of 0 would read as "no size asked for" and be dropped without a word.
            const auto isSide = [](const juce::String& text)
            { return text.containsOnly("0123456789") && text.length() <= 5 && text.getIntValue() > 0; };
            if (!size.containsChar('x') || !isSide(width) || !isSide(height))
                return fail(err, "--size needs WIDTHxHEIGHT in pixels, e.g. 795x975 (see --help)",
                            usageError);
            editorRun.width = width.getIntValue();
            editorRun.height = height.getIntValue();
            // Skips the value that was just consumed.
            ++i;
        }
        else
            renderArguments.add(arguments[i]);
    }

    // The editor's window plays the input in a loop; only a render writes it out.
    const bool editorMode = editorRun.gui || editorRun.screenshot != juce::File();
    RenderOptions options;
    // In editor mode the input is played in a loop rather than rendered.
    if (auto parsed =
            RenderOptions::parse(renderArguments, options,
                                 editorMode ? RenderOptions::Input::played : RenderOptions::Input::rendered);
        parsed.failed())
        return fail(err, parsed.getErrorMessage(), usageError);
    if (options.help)
    {
        out << usage();
        return success;
    }
    // RenderOptions accepts preset files, but this host refuses them.
    if (options.presetFile != juce::File() || options.savePresetFile != juce::File())
        return fail(err,
                    "presets are read and written by the plug-in itself, not through the host interface "
                    "(tsb_render applies them through the processor directly)",
                    usageError);

    // A picture is taken and the host stops: there is no open window to take commands about.
    if (editorRun.control && !editorRun.gui)
        return fail(err, "--control goes with --gui only (--screenshot takes no commands)", usageError);
    // --size only matters when an editor window opens.
    if (editorRun.width > 0 && !editorMode)
        return fail(err, "--size goes with --gui or --screenshot", usageError);
    if (editorRun.gui && editorRun.screenshot != juce::File())
        return fail(err, "--gui and --screenshot do not go together", usageError);
    if (editorMode && describe)
        return fail(err,
                    "--describe prints what the module registers and stops; it does not go with --gui "
                    "or --screenshot",
                    usageError);
    // Editor mode writes no files, so output and state files are refused.
    if (editorMode && (options.outputFile != juce::File() || options.saveStateFile != juce::File()))
        return fail(err, "--gui and --screenshot show the editor; they write no audio or state", usageError);
    if (editorMode && editorTime > 0)
        return fail(err, "--editor is for a render; --gui and --screenshot open the editor themselves",
                    usageError);

    // Checked before the module is loaded, so a mistake costs no module start-up.
    if (auto apart = options.checkFilesApart(); apart.failed())
        return fail(err, apart.getErrorMessage(), usageError);

    aaxhost::StandInHost host(modulePath.toStdString());
    if (!host.module().loaded())
        return fail(err, juce::String(host.module().error()));
    // The module is started before it is registered; any result other than ACF_OK stops the run.
    if (const acfResult started = host.startup(); started != ACF_OK)
        return fail(err, "the module's start-up answered " + juce::String(started));
    if (const acfResult registered = host.registerPlugin(); registered != ACF_OK)
        return fail(err, "the module's registration answered " + juce::String(registered));

    // Runs after registration, before any file is read or any editor opens.
    int code = checkParameterNames(host, options, err);
    if (code == success)
    {
        // --describe takes precedence over rendering. A demo render is used only without --editor,
        // because the editor is shown in renderFiles' sessions.
        if (describe)
            code = describeModule(host, out, err);
        else if (editorMode)
            code = runEditor(host, options, editorRun, out, err);
        else
            code = options.isDemo() && editorTime == 0 ? renderDemo(host, options, out, err)
                                                       : renderFiles(host, options, editorTime, out, err);
    }

    // A non-zero answer is reported as a count of objects still alive and turns the exit code into
    // failure.
    if (const acfResult alive = host.canUnloadNow(); alive != 0)
        code = fail(err, juce::String(alive) + " objects of the module are still alive");
    // Shutdown runs once registration has succeeded, whatever the chosen path returned.
    host.shutdown();
    return code;
}
