#include "PipedChild.h"
#include "PrivateHome.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
struct Run
{
    int exitCode = -1;
    juce::String output;
};

Run runToEnd(juce::StringArray command)
{
    // The framework's child process leaves out empty arguments: a command with one goes through
    // the shell, every part quoted.
    if (command.contains(juce::String()))
    {
        juce::String script = "exec";
        for (const auto& part : command)
            script << " '" << part.replace("'", "'\\''") << "'";
        command = juce::StringArray{"/bin/sh", "-c", script};
    }
    juce::ChildProcess process;
    Run run;
    if (!process.start(command))
        return run;
    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish(120000);
    run.exitCode = static_cast<int>(process.getExitCode());
    return run;
}

// aaxhost with the given arguments; env are extra NAME=VALUE settings (an empty value unsets) or
// options of env(1) itself ("--chdir=FOLDER").
Run aaxhost(const juce::StringArray& arguments, const juce::StringArray& env = {})
{
    juce::StringArray command{"/usr/bin/env"};
    for (const auto& setting : env)
        command.add(setting.endsWith("=") ? "--unset=" + setting.dropLastCharacters(1) : setting);
    command.add(TSB_AAXHOST_EXECUTABLE);
    command.addArray(arguments);
    return runToEnd(command);
}

bool hasDisplay()
{
    return std::getenv("DISPLAY") != nullptr;
}

// Colours met on a coarse grid: a window with content shows many, a blank one one or two.
size_t coloursIn(const juce::Image& image)
{
    std::set<juce::uint32> colours;
    for (int y = 0; y < image.getHeight(); y += 7)
        for (int x = 0; x < image.getWidth(); x += 7)
            colours.insert(image.getPixelAt(x, y).getARGB());
    return colours.size();
}
} // namespace

TEST(AaxHostEditor, RefusesEditorOptionsThatDoNotFit)
{
    struct Case
    {
        juce::StringArray arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--screenshot", "x.png", "--size", "800"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "x600"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "-800x900"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "800x900x2"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "0x900"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "800x0"}, "WIDTHxHEIGHT"},
        {{"--screenshot", "x.png", "--size", "800x999999"}, "WIDTHxHEIGHT"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--size", "800x980"}, "goes with --gui or --screenshot"},
        {{"--control"}, "goes with --gui"},
        {{"--control", "--screenshot", "x.png"}, "--control goes with --gui only"},
        {{"--gui", "--screenshot", "x.png"}, "do not go together"},
        {{"--gui", "--save-state", "x.state"}, "write no audio or state"},
        {{"--gui", "--in", "x.wav", "--out", "y.wav"}, "write no audio or state"},
        {{"--gui", "--out", "y.wav"}, "write no audio or state"},
        {{"--screenshot", "x.png", "--out", "y.wav"}, "write no audio or state"},
        {{"--screenshot", "x.png", "--describe"}, "--describe prints what the module registers and stops"},
        {{"--gui", "--describe"}, "--describe prints what the module registers and stops"},
        {{"--screenshot", "x.png", "--editor", "500"}, "open the editor themselves"},
        // --in alone goes with --screenshot as with --gui: what is refused here is --editor.
        {{"--screenshot", "x.png", "--in", "x.wav", "--editor", "500"}, "open the editor themselves"},
        // The picture is a PNG, whatever it is called: a name that says otherwise is refused
        // before the input is read or the module loaded.
        {{"--screenshot", "x.jpg"},
         "aaxhost: error: --screenshot writes its picture as PNG; give it a name ending in .png, not "
         "'x.jpg'"},
        {{"--screenshot", "x.png.jpg", "--in", "missing.wav"}, "a name ending in .png, not 'x.png.jpg'"},
        {{"--screenshot", "x", "--module", "missing.aaxplugin"}, "a name ending in .png, not 'x'"},
    };
    for (const auto& c : cases)
    {
        const auto run = aaxhost(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.joinIntoString(" ");
        EXPECT_TRUE(run.output.contains(c.says)) << c.arguments.joinIntoString(" ") << ": " << run.output;
        const auto named = c.arguments.indexOf("--screenshot");
        for (const auto& name : {juce::String("x.png"), named >= 0 ? c.arguments[named + 1] : juce::String()})
        {
            if (name.isEmpty())
                continue;
            const auto picture = juce::File::getCurrentWorkingDirectory().getChildFile(name);
            EXPECT_FALSE(picture.exists()) << c.arguments.joinIntoString(" ");
            // Gone again, so that one wrongly written picture does not fail the later cases and runs.
            picture.deleteFile();
        }
    }
}

// Without a display the editor cannot open, and the host says so and where a display comes from:
// aaxhost itself shows its window, for a picture too, on the display DISPLAY names; scripts/run
// starts a virtual one for a picture. The input is read first, with its warning.
TEST(AaxHostEditor, WithoutADisplayTheEditorSaysWhereOneComesFrom)
{
    // A WAV file cut short, as a download can be.
    const auto cut = juce::File::createTempFile(".wav");
    {
        juce::MemoryBlock bytes;
        {
            std::unique_ptr<juce::AudioFormatWriter> writer(juce::WavAudioFormat().createWriterFor(
                new juce::MemoryOutputStream(bytes, false), 48000.0, 1, 16, {}, 0));
            ASSERT_NE(writer, nullptr);
            juce::AudioBuffer<float> audio(1, 48000);
            audio.clear();
            ASSERT_TRUE(writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()));
        }
        ASSERT_TRUE(cut.replaceWithData(bytes.getData(), 20000));
    }
    const auto picture = juce::File::getCurrentWorkingDirectory().getChildFile("x.png");
    struct Case
    {
        juce::StringArray arguments;
        juce::StringArray says;
        juce::StringArray saysNot;
    };
    const Case cases[] = {
        {{"--gui"},
         {"no X display to show the editor on (DISPLAY is not set)", "--gui needs a display",
          "scripts/run --screenshot FILE.png takes a picture of the editor without one"},
         {"(--screenshot makes a virtual one", "ends early"}},
        {{"--screenshot", "x.png"},
         {"no X display to show the editor on (DISPLAY is not set)",
          "--screenshot takes its picture of a window on a display (scripts/run --screenshot starts a "
          "virtual display for it)"},
         {"--gui", "ends early"}},
        // A PNG's name in capitals is one.
        {{"--screenshot", "x.PNG"}, {"no X display to show the editor on"}, {"a name ending in .png"}},
        {{"--screenshot", "x.png", "--in", cut.getFullPathName()},
         {"aaxhost: warning: '" + cut.getFullPathName() + "' ends early: its header announces 48000 frames",
          "no X display", "scripts/run --screenshot starts a virtual display"},
         {}},
        {{"--gui", "--in", cut.getFullPathName()},
         {"aaxhost: warning: '" + cut.getFullPathName() + "' ends early", "no X display",
          "--gui needs a display"},
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const auto run = aaxhost(c.arguments, {"DISPLAY="});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        for (const auto& text : c.says)
            EXPECT_TRUE(run.output.contains(text)) << text << "\n" << run.output;
        for (const auto& text : c.saysNot)
            EXPECT_FALSE(run.output.contains(text)) << text << "\n" << run.output;
        EXPECT_FALSE(picture.exists());
        picture.deleteFile();
    }
    cut.deleteFile();
}

// The module a person names is a file, wherever it lies: a bare name is one in the current folder,
// never a library that the system's loader would find by that name elsewhere.
TEST(AaxHostCommandLine, TheModuleIsTheFileNamed)
{
    const juce::File module(TSB_AAX_MODULE_PATH);
    const auto folder = module.getParentDirectory().getFullPathName();
    const struct
    {
        const char* what;
        juce::String folder;
        juce::String module;
        int exitCode;
        const char* says;
    } cases[] = {
        {"a bare name in the current folder", folder, module.getFileName(), 0, "manufacturer: Velnor"},
        {"the same, as ./NAME", folder, "./" + module.getFileName(), 0, "manufacturer: Velnor"},
        {"a full path", "/", module.getFullPathName(), 0, "manufacturer: Velnor"},
        {"a system library's name, not in the folder", folder, "libc.so.6", 1, "cannot open"},
        // Not the current folder, which an empty path would otherwise name.
        {"an empty path", folder, "", 2, "--module needs the module's file; the path given is empty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto run = aaxhost({"--describe", "--module", c.module}, {"--chdir=" + c.folder});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(run.output.contains(c.says)) << run.output;
    }
}

// Playing a file of one's own through the pedal face: the host takes --in alone (there is nothing
// to write) and plays that file, not the demo phrase, round and round.
TEST(AaxHostEditor, GuiPlaysAFileOfOnesOwnInALoop)
{
    using namespace std::chrono_literals;
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    const PrivateHome home;
    // Mono at 44.1 kHz and a fifth of a second long, where the demo phrase is stereo at 48 kHz.
    const auto input = juce::File::createTempFile(".wav");
    {
        juce::AudioBuffer<float> audio(1, 8820);
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample(0, i, 0.5f * std::sin(static_cast<float>(i) * 0.05f));
        std::unique_ptr<juce::AudioFormatWriter> writer(juce::WavAudioFormat().createWriterFor(
            input.createOutputStream().release(), 44100.0, 1, 24, {}, 0));
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()));
    }

    PipedChild host(
        {TSB_AAXHOST_EXECUTABLE, "--gui", "--control", "--in", input.getFullPathName().toStdString()},
        home.environment());
    ASSERT_EQ(host.readLine(60s), "ready")
        << "the host did not open the editor with the file (its error above)";
    juce::StringArray audio;
    const auto played = [&]
    {
        host.send("audio");
        audio = juce::StringArray::fromTokens(juce::String(host.readLine()), " ", "");
        return audio.size() == 5 && audio[4].getLargeIntValue() > 2 * audio[3].getLargeIntValue();
    };
    EXPECT_TRUE(tsbtest::waitUntil("the file played through twice", played,
                                   [] { std::this_thread::sleep_for(100ms); }))
        << audio.joinIntoString(" ");
    EXPECT_EQ(audio.joinIntoString(" ").upToLastOccurrenceOf(" ", false, false), "audio 1 44100 8820");
    host.send("quit");
    EXPECT_EQ(host.readLine(), "bye");
    input.deleteFile();
}

TEST(AaxHostEditor, ScreenshotIsAPictureOfTheWindowAtTheEditorsSize)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    const auto file = juce::File::createTempFile(".png");
    const auto run = aaxhost({"--screenshot", file.getFullPathName(), "--set", "sustain=0.9"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(run.output.contains("screenshot: ")) << run.output;

    // The reported size is the picture's size, and the picture is no blank window.
    const auto size =
        run.output.fromFirstOccurrenceOf("(", false, false).upToFirstOccurrenceOf(")", false, false);
    const auto image = juce::ImageFileFormat::loadFrom(file);
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(juce::String(image.getWidth()) + " x " + juce::String(image.getHeight()), size);
    EXPECT_GT(coloursIn(image), 10u) << "a window with content, not a plain fill";
    file.deleteFile();
}

// The size a picture is asked for is the size of the window the host shows: the editor opens at
// that width, keeping its proportions within its limits (a size below them opens at the smallest),
// whatever size a person made the editor's default ("Set current as default" at Large or Small).
// Without a size it opens at that default.
TEST(AaxHostEditor, ScreenshotSizeIsTheEditorsSize)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    // A home of the test's own for the hosts it starts, so that the editor's settings file it
    // writes and removes is never a person's.
    const PrivateHome home;
    const auto settings = home.settingsFile();
    juce::StringArray environment;
    for (const auto& variable : home.environment())
        environment.add(variable);
    struct Case
    {
        juce::StringArray size;
        int width;
        int height;
        bool noted;
    };
    const struct
    {
        const char* name;
        int defaultWidth;
        int defaultHeight;
        Case unsized;
    } defaults[] = {{"no default kept", 0, 0, {{}, 530, 650, false}},
                    {"Large as default", 750, 919, {{}, 750, 919, false}},
                    {"Small as default", 375, 460, {{}, 375, 460, false}}};
    for (const auto& kept : defaults)
    {
        SCOPED_TRACE(kept.name);
        settings.deleteFile();
        if (kept.defaultWidth > 0)
        {
            ASSERT_TRUE(settings.create());
            ASSERT_TRUE(settings.replaceWithText(
                "<velnorPluginProperty><PluginProperties defaultWidth=\"" + juce::String(kept.defaultWidth) +
                "\" defaultHeight=\"" + juce::String(kept.defaultHeight) +
                "\"/><PresetProperties v100Copied=\"true\"/></velnorPluginProperty>"));
        }
        const Case cases[] = {
            kept.unsized,
            {{"--size", "795x975"}, 795, 975, false},
            {{"--size", "375x460"}, 375, 460, false},
            {{"--size", "1060x1300"}, 1060, 1300, false},
            {{"--size", "3000x3000"}, 1060, 1300, true},
            {{"--size", "300x300"}, 375, 460, true},
            {{"--size", "200x200"}, 375, 460, true},
            {{"--size", "1x1"}, 375, 460, true},
        };
        for (const auto& c : cases)
        {
            const auto file = juce::File::createTempFile(".png");
            juce::StringArray arguments{"--screenshot", file.getFullPathName()};
            arguments.addArray(c.size);
            const auto run = aaxhost(arguments, environment);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            const auto image = juce::ImageFileFormat::loadFrom(file);
            EXPECT_EQ(image.getWidth(), c.width) << c.size.joinIntoString(" ");
            // The proportions may round the height by a pixel (750 wide is 919 or 920 high).
            EXPECT_NEAR(image.getHeight(), c.height, 1) << c.size.joinIntoString(" ");
            EXPECT_EQ(run.output.contains("opened at"), c.noted) << run.output;
            file.deleteFile();
        }
    }
}

TEST(AaxHostEditor, AScreenshotThatCannotBeWrittenFailsAndSaysWhere)
{
    if (!hasDisplay())
        GTEST_SKIP() << "no X display";
    const auto folder = juce::File::createTempFile("");
    const auto file = folder.getChildFile("missing").getChildFile("shot.png");
    const auto run = aaxhost({"--screenshot", file.getFullPathName()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.output.contains(file.getFullPathName())) << run.output;
    EXPECT_FALSE(run.output.contains("screenshot: ")) << run.output;
    EXPECT_FALSE(folder.exists());
}

// A display without a window manager (a bare X server, a kiosk, some VNC set-ups) lacks the window
// manager's atoms, and the framework asks each new window about one of them. The server's refusal
// must not end the host: the editor opens and is drawn, and the refusal is reported, once.
TEST(AaxHostEditor, OpensTheEditorOnADisplayWithoutAWindowManager)
{
    const auto picture = juce::File::createTempFile(".png");
    struct Case
    {
        juce::StringArray arguments;
        const char* says;
    };
    const Case cases[] = {
        {{"--screenshot", picture.getFullPathName(), "--set", "sustain=0.9"}, "screenshot: "},
        {{"--editor", "1500"}, "embedded in an X11 window"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        juce::StringArray command{TSB_WITH_DISPLAY, "--no-window-manager", TSB_AAXHOST_EXECUTABLE};
        command.addArray(c.arguments);
        const auto run = runToEnd(command);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.output.contains(c.says)) << run.output;
        EXPECT_FALSE(run.output.contains("X Error of failed request")) << run.output;

        juce::StringArray lines;
        lines.addLines(run.output);
        juce::StringArray reports;
        for (const auto& line : lines)
            if (line.contains("the X server refused"))
                reports.add(line);
        EXPECT_GE(reports.size(), 1) << "no refusal reported (has the display a window manager after all?): "
                                     << run.output;
        const auto count = reports.size();
        reports.removeDuplicates(false);
        EXPECT_EQ(reports.size(), count) << "a refusal reported more than once: " << run.output;
    }

    const auto image = juce::ImageFileFormat::loadFrom(picture);
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.getWidth(), 530);
    EXPECT_EQ(image.getHeight(), 650);
    EXPECT_GT(coloursIn(image), 10u) << "a window with content, not a plain fill";
    picture.deleteFile();
}
