#include "AudioFileIO.h"
#include "FullDevice.h"
#include "HandMadeWav.h"
#include "OtherFileSystem.h"
#include "WaitUntil.h"
#include "WithoutFileRights.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The two command-line front ends share one command line: tsb_render drives the processor
// directly, aaxhost loads the plug-in module and drives it as an AAX host does. Both are run as
// separate programs, the way a user runs them.
namespace
{
struct FrontEnd
{
    const char* name;
    const char* executable;
    // Presets are the plug-in's own files; only the front end that holds the processor reaches them.
    bool presets;
    // Whether settings given in different ways (single values, a saved state) render to the same
    // bits. Through the module they differ at the level of rounding: the module runs on silence
    // before the file, and how the settings arrive (automation or the state chunk) changes the
    // moment the circuit's coefficients ramp and its state settles.
    bool exactAcrossSettingPaths;
};

void PrintTo(const FrontEnd& frontEnd, std::ostream* out)
{
    *out << frontEnd.name;
}

const FrontEnd renderTool{"tsb_render", TSB_RENDER_EXECUTABLE, true, true};
#ifdef TSB_AAXHOST_EXECUTABLE
const FrontEnd aaxHost{"aaxhost", TSB_AAXHOST_EXECUTABLE, false, false};
#endif

// A Debug build of the framework writes its version ("JUCE v7.0.5") on a line of the error stream as
// each copy of it starts (the stand-in host's and, once loaded, the module's). The tools' own words
// are the rest; a build without the framework's debugging writes no such line.
juce::String withoutFrameworkVersionLines(juce::String output)
{
#if JUCE_DEBUG
    const auto line = juce::SystemStats::getJUCEVersion() + "\n";
    for (int at = output.indexOf(line); at >= 0; at = output.indexOf(at, line))
    {
        if (at == 0 || output[at - 1] == '\n')
            output = output.replaceSection(at, line.length(), {});
        else
            at += line.length();
    }
#endif
    return output;
}

struct ToolRun
{
    int exitCode = -1;
    juce::String errors;
};

// Only the error stream is kept (to check that an error is one line), unless the reports on the
// standard output are wanted too, in the same text. A tool that is still running after two minutes
// (waiting on a pipe, say) is stopped and the run reported as such. Without file rights, the tool
// is held to file permissions even when the tests run as root.
ToolRun runFrontEnd(const FrontEnd& frontEnd, const juce::StringArray& arguments,
                    bool withoutFileRights = false, bool withReports = false)
{
    juce::StringArray command{frontEnd.executable};
    command.addArray(arguments);
    if (withoutFileRights)
        command = tsbtest::withoutFileRightsCommand(command);

    juce::ChildProcess process;
    ToolRun run;

    if (!process.start(command,
                       juce::ChildProcess::wantStdErr | (withReports ? juce::ChildProcess::wantStdOut : 0)))
        return run;

    // Its errors are a line or two, which the pipe holds until the tool has finished.
    if (!process.waitForProcessToFinish(120000))
    {
        process.kill();
        run.errors = juce::String(frontEnd.name) + " did not finish within 120 s";
        return run;
    }
    run.errors = withoutFrameworkVersionLines(process.readAllProcessOutput());
    run.exitCode = static_cast<int>(process.getExitCode());
    return run;
}

juce::AudioBuffer<float> sineBurst(int channels, int samples, double sampleRate)
{
    juce::AudioBuffer<float> audio(channels, samples);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            audio.setSample(c, i,
                            0.4f * static_cast<float>(std::sin(2.0 * juce::MathConstants<double>::pi * 220.0 *
                                                               (c + 1) * i / sampleRate)));

    return audio;
}

bool sameSamples(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample(c, i) != b.getSample(c, i))
                return false;

    return true;
}

// Infinite when the two do not have the same shape.
float largestDifference(const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return std::numeric_limits<float>::infinity();
    float largest = 0.0f;
    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max(largest, std::fabs(a.getSample(c, i) - b.getSample(c, i)));
    return largest;
}

class ToolFiles : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    juce::TemporaryFile folderName{juce::String(), juce::TemporaryFile::useHiddenFile};
    juce::File folder = folderName.getFile();

    void SetUp() override { ASSERT_TRUE(folder.createDirectory().wasOk()); }
    void TearDown() override { folder.deleteRecursively(); }

    juce::String path(const char* name) const { return folder.getChildFile(name).getFullPathName(); }

    juce::File writeInput(const char* name, int channels, double sampleRate, int samples = 4800)
    {
        const auto file = folder.getChildFile(name);
        EXPECT_TRUE(
            AudioFileIO::writeWav(file, sineBurst(channels, samples, sampleRate), sampleRate).wasOk());
        return file;
    }

    // Every entry of the folder, hidden ones too, with its kind and what it holds; a link with where
    // it points.
    using Snapshot = std::map<juce::String, std::string>;
    Snapshot snapshot() const
    {
        Snapshot entries;
        for (const auto& entry :
             juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories))
        {
            const auto& file = entry.getFile();
            auto& held = entries[file.getFileName()];
            struct stat info = {};
            EXPECT_EQ(lstat(file.getFullPathName().toRawUTF8(), &info), 0) << file.getFullPathName();
            // (A pipe is not opened: that would wait for a writer.)
            if (S_ISLNK(info.st_mode))
                held = "link to " + file.getLinkedTarget().getFullPathName().toStdString();
            else if (S_ISREG(info.st_mode))
            {
                juce::MemoryBlock bytes;
                EXPECT_TRUE(file.loadFileAsData(bytes)) << file.getFullPathName();
                held = "file of " + std::to_string(bytes.getSize()) + " bytes: ";
                if (!bytes.isEmpty())
                    held.append(static_cast<const char*>(bytes.getData()), bytes.getSize());
            }
            else
                held = "kind " + std::to_string(info.st_mode & S_IFMT);
        }
        return entries;
    }

    static juce::String namesIn(const Snapshot& entries)
    {
        juce::StringArray names;
        for (const auto& [name, bytes] : entries)
            names.add(name);
        return names.joinIntoString(", ");
    }

    static juce::AudioBuffer<float> read(const juce::String& file, double& sampleRate)
    {
        juce::AudioBuffer<float> audio;
        EXPECT_TRUE(AudioFileIO::readWav(juce::File(file), audio, sampleRate).wasOk()) << file;
        return audio;
    }
};

class RenderTool : public ToolFiles, public ::testing::WithParamInterface<FrontEnd>
{
protected:
    ToolRun runTool(const juce::StringArray& arguments, bool withoutFileRights = false,
                    bool withReports = false) const
    {
        return runFrontEnd(GetParam(), arguments, withoutFileRights, withReports);
    }
};
} // namespace

TEST_P(RenderTool, ProcessesMonoAndStereoFilesIntoFloatWavs)
{
    struct Case
    {
        const char* name;
        int channels;
        double sampleRate;
    };

    for (const auto& c :
         {Case{"mono44.wav", 1, 44100.0}, Case{"stereo48.wav", 2, 48000.0}, Case{"stereo96.wav", 2, 96000.0}})
    {
        SCOPED_TRACE(c.name);
        const auto input = writeInput(c.name, c.channels, c.sampleRate);
        const auto output = path("processed.wav");
        const auto run = runTool({"--in", input.getFullPathName(), "--out", output, "--set", "sustain=0.9"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        std::unique_ptr<juce::AudioFormatReader> reader(
            juce::WavAudioFormat().createReaderFor(juce::File(output).createInputStream().release(), true));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->numChannels, static_cast<unsigned>(c.channels));
        EXPECT_EQ(reader->sampleRate, c.sampleRate);
        EXPECT_EQ(reader->lengthInSamples, 4800);
        EXPECT_EQ(reader->bitsPerSample, 32u);
        EXPECT_TRUE(reader->usesFloatingPointData);

        double rate = 0.0;
        const auto processed = read(output, rate);
        const auto original = read(input.getFullPathName(), rate);
        EXPECT_FALSE(sameSamples(processed, original));

        for (int ch = 0; ch < processed.getNumChannels(); ++ch)
            for (int i = 0; i < processed.getNumSamples(); ++i)
                ASSERT_TRUE(std::isfinite(processed.getSample(ch, i)));
    }
}

TEST_P(RenderTool, FootswitchOffPassesTheInputThroughExactly)
{
    const auto input = writeInput("in.wav", 2, 48000.0);
    const auto run = runTool({"--in", input.getFullPathName(), "--out", path("out.wav"), "--set",
                              "onBypass=0", "--set", "oversampling=1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    double rate = 0.0;
    EXPECT_TRUE(sameSamples(read(path("out.wav"), rate), read(input.getFullPathName(), rate)));
}

// Settings saved as a state (or, where the front end reaches them, a preset) give the same
// render as the settings themselves, so a saved session starts exactly where it was left.
TEST_P(RenderTool, SavedStatesAndPresetsRenderLikeTheirSettings)
{
    const bool presets = GetParam().presets;
    const auto input = writeInput("in.wav", 2, 44100.0).getFullPathName();
    juce::StringArray direct{"--in",         input,
                             "--out",        path("direct.wav"),
                             "--save-state", path("session.state"),
                             "--set",        "type=0.5555556",
                             "--set",        "tone=0.2",
                             "--set",        "level=0.7",
                             "--set",        "oversampling=0.3333333"};
    if (presets)
        direct.addArray({"--save-preset", path("sound.vtsbp")});
    // New files are made as any other program makes them: others may read them, as the user's
    // umask (inherited by the tool) allows.
    const auto usersMask = umask(022);
    const auto directRun = runTool(direct);
    umask(usersMask);
    ASSERT_EQ(directRun.exitCode, 0) << directRun.errors;
    for (const char* name : {"direct.wav", "session.state", "sound.vtsbp"})
    {
        if (!presets && juce::String(name) == "sound.vtsbp")
            continue;
        struct stat info = {};
        ASSERT_EQ(stat(path(name).toRawUTF8(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 07777, 0644u) << name;
    }

    ASSERT_EQ(runTool({"--in", input, "--out", path("state.wav"), "--state", path("session.state")}).exitCode,
              0);
    double rate = 0.0;
    const auto expected = read(path("direct.wav"), rate);
    const auto fromState = read(path("state.wav"), rate);
    if (GetParam().exactAcrossSettingPaths)
        EXPECT_TRUE(sameSamples(fromState, expected));
    else
        EXPECT_LT(largestDifference(fromState, expected), 1.0e-6f);
    if (!presets)
        return;

    ASSERT_EQ(runTool({"--in", input, "--out", path("preset.wav"), "--preset", path("sound.vtsbp")}).exitCode,
              0);
    // Later settings win over the preset.
    ASSERT_EQ(runTool({"--in", input, "--out", path("later.wav"), "--preset", path("sound.vtsbp"), "--set",
                       "tone=0.9"})
                  .exitCode,
              0);
    EXPECT_TRUE(sameSamples(read(path("preset.wav"), rate), expected));
    EXPECT_FALSE(sameSamples(read(path("later.wav"), rate), expected));

    const auto preset = juce::parseXML(juce::File(path("sound.vtsbp")));
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(preset->hasTagName("velnorPatch"));
}

TEST_P(RenderTool, ErrorsAreOneLineAndLeaveNoFileBehind)
{
    const auto input = writeInput("in.wav", 1, 48000.0).getFullPathName();
    folder.getChildFile("text.wav").replaceWithText("this is not audio, only a text of some length");
    folder.getChildFile("flac.wav").replaceWithText("fLaC" + juce::String::repeatedString("-", 60));
    folder.getChildFile("notes.txt").replaceWithText("not a state");
    folder.getChildFile("kept.wav").replaceWithText("previous contents");
    writeInput("quad.wav", 4, 48000.0);
    // A damaged session and a broken preset whose elements nest far deeper than the parser's
    // recursion survives, though they are small enough to be read.
    const juce::String deep = "<velnorPatch version=\"1.0\">" + juce::String::repeatedString("<a>", 300000);
    {
        juce::MemoryOutputStream state;
        state.writeInt(0x21324356);
        state.writeInt(static_cast<int>(deep.getNumBytesAsUTF8()));
        state << deep;
        state.writeByte(0);
        folder.getChildFile("deep.state").replaceWithData(state.getData(), state.getDataSize());
    }
    folder.getChildFile("deep.vtsbp").replaceWithText(deep);
    // Settings files far larger than any preset or state.
    {
        juce::FileOutputStream huge(folder.getChildFile("huge.state"));
        huge.writeRepeatedByte('x', 2 << 20);
    }
    // Neither a device nor a pipe is a file to read; nothing writes into this pipe, so a tool
    // that opened it to read would wait for ever.
    const auto pipe = folder.getChildFile("pipe");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // A device that takes no bytes, where a failed write must not pass for a saved file.
    const auto full = tsbtest::fullDevice(folder);
    // A file whose samples come before its format chunk, which the framework's reader takes for
    // a file of no samples at all.
    const auto lateFormat = tsbtest::handMadeWav(sineBurst(1, 4800, 48000.0), false, false);
    folder.getChildFile("late-format.wav").replaceWithData(lateFormat.getData(), lateFormat.getSize());
    // A 16-bit recording (its samples from byte 44) cut within its header, and cut where its
    // samples begin; one of 64-bit floating-point samples.
    const auto pcm16 = tsbtest::plainWav(1, 16, false, 1, juce::MemoryBlock(9600, true));
    for (const size_t cut : {16u, 30u, 40u, 44u})
        folder.getChildFile("cut" + juce::String(cut) + ".wav").replaceWithData(pcm16.getData(), cut);
    const auto float64 = tsbtest::plainWav(3, 64, false, 1, juce::MemoryBlock(38400, true));
    folder.getChildFile("double.wav").replaceWithData(float64.getData(), float64.getSize());
    // Files given as a saved state that are none: empty, a saved state cut short, a preset.
    folder.getChildFile("empty.state").create();
    ASSERT_EQ(
        runFrontEnd(renderTool, {"--save-state", path("whole.state"), "--save-preset", path("sound.vtsbp")})
            .exitCode,
        0);
    juce::MemoryBlock state;
    ASSERT_TRUE(folder.getChildFile("whole.state").loadFileAsData(state));
    folder.getChildFile("cut.state").replaceWithData(state.getData(), 600);
    const juce::String cutState = "cut.state' ends early (it holds 600 of the " +
                                  juce::String(state.getSize()) +
                                  " bytes its header announces): it is not a complete saved ";
    folder.getChildFile("other.xml").replaceWithText("<?xml version=\"1.0\"?>\n<session><take/></session>\n");

    // Which front ends a case is for: presets are read only where the processor is at hand, and
    // refused before anything is read or written where it is not.
    enum class For
    {
        both,
        withPresets,
        withoutPresets
    };

    struct Case
    {
        juce::StringArray arguments;
        int exitCode;
        juce::String message;
        For frontEnds;
    };

    const Case cases[] = {
        {{"--in", path("missing.wav"), "--out", path("kept.wav")}, 1, "does not exist", For::both},
        {{"--in", path("text.wav"), "--out", path("kept.wav")},
         1,
         "text.wav' is not a WAV file; the tools read",
         For::both},
        {{"--in", path("flac.wav"), "--out", path("kept.wav")},
         1,
         "flac.wav' is not a WAV file (it is a FLAC file); the tools read",
         For::both},
        {{"--in", path("quad.wav"), "--out", path("kept.wav")}, 1, "has 4 channels", For::both},
        // An unknown name is a usage error, as a bad value is. The names listed are the ones the
        // front end knows: a host of the module sees the wrapper's master bypass as well.
        {{"--in", input, "--out", path("kept.wav"), "--set", "treble=0.5"},
         2,
         "unknown parameter 'treble' (known: onBypass, inputVol, type, sustain, tone, level, dryWet, "
         "oversampling)",
         For::withPresets},
        {{"--in", input, "--out", path("kept.wav"), "--set", "treble=0.5"},
         2,
         "unknown parameter 'treble' (known: onBypass, inputVol, type, sustain, tone, level, dryWet, "
         "oversampling, Master Bypass)",
         For::withoutPresets},
        {{"--set", "treble=0.5"}, 2, "unknown parameter 'treble' (known: onBypass,", For::both},
        // Names are told apart by case, as the plug-in tells them; the name is refused before the
        // input is read, whether it is there or not.
        {{"--in", input, "--out", path("kept.wav"), "--set", "Tone=0.5"},
         2,
         "unknown parameter 'Tone'",
         For::both},
        {{"--in", path("missing.wav"), "--out", path("kept.wav"), "--set", "Tone=0.5"},
         2,
         "unknown parameter 'Tone'",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--set", "tone=7"},
         2,
         "bad value '7' for tone",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("notes.txt")},
         1,
         "notes.txt' is not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("empty.state")},
         1,
         "empty.state' is empty, not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("cut.state")}, 1, cutState, For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", input},
         1,
         "in.wav' is a WAV file, not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("sound.vtsbp")},
         1,
         "sound.vtsbp' is a preset file, not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("other.xml")},
         1,
         "other.xml' is an XML document, not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("missing.state")},
         1,
         "cannot read state file",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("deep.state")},
         1,
         "is not a saved",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("deep.vtsbp")},
         1,
         "is not a complete XML",
         For::withPresets},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("notes.txt")},
         1,
         "is not a complete XML",
         For::withPresets},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("missing.vtsbp")},
         1,
         "does not exist",
         For::withPresets},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("notes.txt")},
         2,
         "presets are read",
         For::withoutPresets},
        {{"--save-preset", path("kept.wav")}, 2, "presets are read", For::withoutPresets},
        {{"--in", input, "--out", path("no/such/folder/out.wav")}, 1, "does not exist", For::both},
        {{"--bogus"}, 2, "unknown argument '--bogus'", For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", "/dev/zero"},
         1,
         "'/dev/zero' is not a regular file",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("pipe")},
         1,
         "is not a regular file",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("huge.state")},
         1,
         "is larger than 1 MB",
         For::both},
        {{"--in", input, "--out", path("kept.wav"), "--preset", "/dev/zero"},
         1,
         "'/dev/zero' is not a regular file",
         For::withPresets},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("pipe")},
         1,
         "is not a regular file",
         For::withPresets},
        {{"--in", path("pipe"), "--out", path("kept.wav")}, 1, "is not a regular file", For::both},
        {{"--in", path("late-format.wav"), "--out", path("kept.wav")},
         1,
         "has its sample data before its format chunk",
         For::both},
        {{"--in", path("cut16.wav"), "--out", path("kept.wav")},
         1,
         "cut16.wav' ends within its WAV header (the file is 16 bytes long): it holds no audio",
         For::both},
        {{"--in", path("cut30.wav"), "--out", path("kept.wav")},
         1,
         "cut30.wav' ends within its WAV header (the file is 30 bytes long): it holds no audio",
         For::both},
        {{"--in", path("cut40.wav"), "--out", path("kept.wav")},
         1,
         "cut40.wav' ends within its WAV header (the file is 40 bytes long): it holds no audio",
         For::both},
        {{"--in", path("cut44.wav"), "--out", path("kept.wav")},
         1,
         "cut44.wav' ends before its first sample (its header announces 4800 frames): it holds no audio",
         For::both},
        {{"--in", path("double.wav"), "--out", path("kept.wav")},
         1,
         "double.wav' holds 64-bit floating-point samples, which the tools do not read; they read WAV files "
         "of "
         "8-, 16-, 24- or 32-bit integer (PCM) or 32-bit floating-point samples",
         For::both},
        {{"--in", input, "--out", full.getFullPathName()}, 1, "could not write", For::both},
        {{"--save-state", full.getFullPathName()}, 1, "could not write", For::both},
        {{"--save-preset", full.getFullPathName()}, 1, "could not write", For::withPresets},
    };

    for (const auto& c : cases)
    {
        if (c.frontEnds != For::both && (c.frontEnds == For::withPresets) != GetParam().presets)
            continue;
        if (full == juce::File() && c.arguments.contains(full.getFullPathName()))
            continue; // no device that refuses writes is safe to use here
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const auto run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.errors.startsWith(juce::String(GetParam().name) + ": error: ")) << run.errors;
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors;
        EXPECT_EQ(run.errors.trimEnd().indexOfChar('\n'), -1) << run.errors;
        EXPECT_EQ(folder.getChildFile("kept.wav").loadFileAsString(), "previous contents");
    }

    // No temporary or partial files stay behind.
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
        EXPECT_TRUE(
            juce::StringArray({"in.wav",    "text.wav",        "flac.wav",    "notes.txt",   "kept.wav",
                               "quad.wav",  "deep.state",      "deep.vtsbp",  "huge.state",  "pipe",
                               "full",      "late-format.wav", "cut16.wav",   "cut30.wav",   "cut40.wav",
                               "cut44.wav", "double.wav",      "empty.state", "whole.state", "sound.vtsbp",
                               "cut.state", "other.xml"})
                .contains(entry.getFile().getFileName()))
            << entry.getFile().getFileName();
}

// An output that is one of the run's inputs, or another of its outputs, is a mistake on the command
// line: the run would replace what it reads (a recording would become a state), or keep only one
// of two files while it says it wrote both. It is refused before anything is read or written,
// naming both options, whether the two names are the same or reach the same file through a link.
// A session or a preset updated in place is what those pairs of options are for.
TEST_P(RenderTool, AnOutputThatIsAnInputOrAnotherOutputIsRefused)
{
    const bool presets = GetParam().presets;
    const auto take = writeInput("take.wav", 1, 48000.0).getFullPathName();
    juce::StringArray saving{"--save-state", path("session.state")};
    if (presets)
        saving.addArray({"--save-preset", path("sound.vtsbp")});
    const auto saved = runTool(saving);
    ASSERT_EQ(saved.exitCode, 0) << saved.errors;
    const auto state = path("session.state");
    const auto preset = path("sound.vtsbp");
    ASSERT_TRUE(folder.getChildFile("x.wav").replaceWithText("previous x.wav"));
    ASSERT_EQ(symlink(take.toRawUTF8(), path("link.wav").toRawUTF8()), 0);
    ASSERT_EQ(link(take.toRawUTF8(), path("hard.wav").toRawUTF8()), 0);
    ASSERT_EQ(symlink(state.toRawUTF8(), path("state-link").toRawUTF8()), 0);
    // The folder itself by another name, for files that are not there yet.
    ASSERT_EQ(symlink(folder.getFullPathName().toRawUTF8(), path("alias").toRawUTF8()), 0);

    const auto sameAs = [](const char* output, const juce::String& outputPath, const char* input,
                           const juce::String& inputPath)
    {
        return juce::String(output) + " '" + outputPath + "' is the same file as " + input + " '" +
               inputPath + "': a run does not write over what it reads";
    };
    const auto bothAre = [](const char* first, const juce::String& firstPath, const char* second,
                            const juce::String& secondPath)
    {
        return juce::String(first) + " '" + firstPath + "' and " + second + " '" + secondPath +
               "' are the same file: each output needs a file of its own";
    };
    struct Case
    {
        juce::StringArray arguments;
        juce::String says;
        bool presets = false; // for the front end that reads and writes presets only
    };
    const Case cases[] = {
        {{"--in", take, "--out", path("fuzzed.wav"), "--save-state", take},
         sameAs("--save-state", take, "--in", take)},
        {{"--in", take, "--out", take}, sameAs("--out", take, "--in", take)},
        {{"--in", take, "--out", path("link.wav")}, sameAs("--out", path("link.wav"), "--in", take)},
        {{"--in", path("link.wav"), "--out", take}, sameAs("--out", take, "--in", path("link.wav"))},
        {{"--in", take, "--out", path("hard.wav")}, sameAs("--out", path("hard.wav"), "--in", take)},
        {{"--in", take, "--out", path("out.wav"), "--state", state, "--save-state", path("out.wav")},
         bothAre("--out", path("out.wav"), "--save-state", path("out.wav"))},
        {{"--in", take, "--out", path("x.wav"), "--save-state", path("x.wav")},
         bothAre("--out", path("x.wav"), "--save-state", path("x.wav"))},
        {{"--in", take, "--out", path("y.wav"), "--save-state", path("alias/y.wav")},
         bothAre("--out", path("y.wav"), "--save-state", path("alias/y.wav"))},
        {{"--in", take, "--out", state, "--state", state}, sameAs("--out", state, "--state", state)},
        {{"--in", take, "--out", path("out.wav"), "--state", state, "--save-preset", state},
         sameAs("--save-preset", state, "--state", state),
         true},
        {{"--save-state", path("x.state"), "--save-preset", path("x.state")},
         bothAre("--save-state", path("x.state"), "--save-preset", path("x.state")),
         true},
        {{"--save-state", state, "--save-preset", path("state-link")},
         bothAre("--save-state", state, "--save-preset", path("state-link")),
         true},
        {{"--preset", preset, "--save-state", preset},
         sameAs("--save-state", preset, "--preset", preset),
         true},
        {{"--in", take, "--out", preset, "--preset", preset, "--save-preset", preset},
         sameAs("--out", preset, "--preset", preset),
         true},
    };
    for (const auto& c : cases)
    {
        if (c.presets && !presets)
            continue;
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const auto before = snapshot();
        const auto run = runTool(c.arguments, false, true);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errors.trimEnd(), juce::String(GetParam().name) + ": error: " + c.says);
        const auto after = snapshot();
        EXPECT_EQ(namesIn(after), namesIn(before));
        EXPECT_TRUE(after == before) << "a file changed";
    }

    // In place, also through a link: the session or the preset takes the new settings.
    struct InPlace
    {
        juce::StringArray arguments;
        juce::String updated;
        bool presets = false;
    };
    const InPlace updates[] = {
        {{"--state", state, "--save-state", state, "--set", "tone=0.3"}, state},
        {{"--in", take, "--out", path("out.wav"), "--state", state, "--save-state", path("state-link"),
          "--set", "tone=0.6"},
         state},
        {{"--preset", preset, "--save-preset", preset, "--set", "tone=0.3"}, preset, true},
    };
    for (const auto& update : updates)
    {
        if (update.presets && !presets)
            continue;
        SCOPED_TRACE(update.arguments.joinIntoString(" "));
        juce::MemoryBlock before;
        ASSERT_TRUE(juce::File(update.updated).loadFileAsData(before));
        const auto run = runTool(update.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        juce::MemoryBlock after;
        ASSERT_TRUE(juce::File(update.updated).loadFileAsData(after));
        EXPECT_FALSE(after == before) << "not updated";
    }
    EXPECT_TRUE(juce::File(path("state-link")).isSymbolicLink());
}

// A run that fails leaves every file it was asked to write as it was: none is made, none changed,
// whichever of them cannot be written and why (a missing folder, a file or a folder in a folder's
// place, a folder that may not be written, a file the user may not write or replace, a device
// that takes nothing). What can be known beforehand is found before the input is read, so the
// run names the folder even when the input would fail too; and nothing reports audio that was
// never written.
TEST_P(RenderTool, AFailedRunLeavesEveryFileItWasToWriteAsItWas)
{
    const auto input = writeInput("in.wav", 1, 48000.0).getFullPathName();
    const juce::StringArray kept{"kept.wav", "kept.state", "kept.vtsbp"};
    const auto keepAll = [&]
    {
        for (const auto& name : kept)
            ASSERT_TRUE(folder.getChildFile(name).replaceWithText("previous " + name));
        // What a wrong run made goes again, so that it fails that run only.
        ASSERT_TRUE(folder.getChildFile("new.state").deleteFile());
    };
    ASSERT_TRUE(folder.getChildFile("a-folder").createDirectory());
    ASSERT_TRUE(folder.getChildFile("plain").replaceWithText("a file, not a folder"));
    const auto readOnly = folder.getChildFile("read-only");
    ASSERT_TRUE(readOnly.createDirectory());
    ASSERT_EQ(chmod(readOnly.getFullPathName().toRawUTF8(), 0555), 0);
    tsbtest::withoutFileRights([&] { ASSERT_FALSE(tsbtest::canMakeFilesIn(readOnly)); });
    const auto full = tsbtest::fullDevice(folder);

    // Files the user may not replace, in folders they may write: write-protected ones of their own
    // and of another user, and another user's file that anyone may write, in a folder with the
    // sticky bit (as /tmp) that is not theirs either. Only a user who may give files away (root)
    // can make another user's; no run may change any of them.
    const auto makeFile = [](const juce::File& file, mode_t mode, uid_t owner)
    {
        return file.replaceWithText("previous " + file.getFileName()) &&
               chmod(file.getFullPathName().toRawUTF8(), mode) == 0 &&
               (owner == getuid() || chown(file.getFullPathName().toRawUTF8(), owner, owner) == 0);
    };
    constexpr uid_t nobody = 65534;
    for (const char* name : {"protected.wav", "protected.state", "protected.vtsbp"})
        ASSERT_TRUE(makeFile(folder.getChildFile(name), 0444, getuid()));
    const auto shared = folder.getChildFile("shared");
    ASSERT_TRUE(shared.createDirectory());
    const bool othersMade = makeFile(folder.getChildFile("theirs.wav"), 0444, nobody) &&
                            makeFile(shared.getChildFile("t.wav"), 0644, getuid()) &&
                            makeFile(shared.getChildFile("t.state"), 0666, nobody) &&
                            chown(shared.getFullPathName().toRawUTF8(), nobody, nobody) == 0 &&
                            chmod(shared.getFullPathName().toRawUTF8(), 01777) == 0;
    const auto unchangeable = [&]
    {
        juce::Array<juce::File> files;
        for (const char* name : {"protected.wav", "protected.state", "protected.vtsbp"})
            files.add(folder.getChildFile(name));
        if (othersMade)
            files.addArray({folder.getChildFile("theirs.wav"), shared.getChildFile("t.wav"),
                            shared.getChildFile("t.state")});
        return files;
    }();
    const auto missingFolder = [&](const char* name)
    { return "cannot write '" + path(name) + "': folder '" + path("nofolder") + "' does not exist"; };
    const auto notAFolder = [&](const char* name)
    { return "cannot write '" + path(name) + "': '" + path("plain") + "' is not a folder"; };

    struct Case
    {
        juce::StringArray arguments;
        juce::String says;
        bool presets = false;       // for the front end that writes presets only
        bool withoutRights = false; // held to file permissions
        bool others = false;        // needs another user's files
    };
    const Case cases[] = {
        {{"--in", input, "--out", path("nofolder/x.wav"), "--set", "sustain=0.1", "--save-state",
          path("kept.state")},
         "does not exist"},
        {{"--in", input, "--out", path("nofolder/x.wav"), "--save-state", path("new.state")},
         "does not exist"},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("nofolder/x.state")},
         "does not exist"},
        {{"--in", input, "--out", path("a-folder"), "--save-state", path("kept.state")}, "it is a folder"},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("a-folder")}, "it is a folder"},
        {{"--in", input, "--out", path("nofolder/x.wav"), "--save-preset", path("kept.vtsbp")},
         "does not exist",
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("kept.state"), "--save-preset",
          path("nofolder/x.vtsbp")},
         "does not exist",
         true},
        {{"--save-state", path("kept.state"), "--save-preset", path("nofolder/x.vtsbp")},
         "does not exist",
         true},
        {{"--save-preset", path("kept.vtsbp"), "--save-state", path("nofolder/x.state")},
         "does not exist",
         true},
        // Found before the input is read: the folder is named, not the input's fault.
        {{"--in", path("missing.wav"), "--out", path("nofolder/x.wav")}, missingFolder("nofolder/x.wav")},
        {{"--in", path("missing.wav"), "--out", path("kept.wav"), "--save-state", path("nofolder/x.state")},
         missingFolder("nofolder/x.state")},
        {{"--in", path("missing.wav"), "--out", path("kept.wav"), "--save-preset", path("nofolder/x.vtsbp")},
         missingFolder("nofolder/x.vtsbp"),
         true},
        // A file where a folder should be is named as such.
        {{"--in", input, "--out", path("plain/o.wav"), "--save-state", path("kept.state")},
         notAFolder("plain/o.wav")},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("plain/deeper/x.state")},
         notAFolder("plain/deeper/x.state")},
        {{"--in", input, "--out", path("kept.wav"), "--save-preset", path("plain/x.vtsbp")},
         notAFolder("plain/x.vtsbp"),
         true},
        // Refused only when the files are written: none of them is changed all the same.
        {{"--in", input, "--out", path("read-only/x.wav"), "--save-state", path("kept.state")},
         "Permission denied",
         false,
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("read-only/x.state")},
         "Permission denied",
         false,
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("new.state"), "--save-preset",
          path("read-only/x.vtsbp")},
         "Permission denied",
         true,
         true},
        {{"--in", input, "--out", path("read-only/x.wav"), "--save-preset", path("kept.vtsbp")},
         "Permission denied",
         true,
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", full.getFullPathName()},
         "could not write"},
        // Files the user may not replace, refused before any file is replaced.
        {{"--in", input, "--out", path("protected.wav"), "--save-state", path("new.state")},
         "could not write '" + path("protected.wav") + "': Permission denied",
         false,
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("protected.state")},
         "could not write '" + path("protected.state") + "': Permission denied",
         false,
         true},
        {{"--in", input, "--out", path("kept.wav"), "--save-state", path("kept.state"), "--save-preset",
          path("protected.vtsbp")},
         "could not write '" + path("protected.vtsbp") + "': Permission denied",
         true,
         true},
        {{"--in", input, "--out", path("theirs.wav"), "--save-state", path("kept.state")},
         "could not write '" + path("theirs.wav") + "': Permission denied",
         false,
         true,
         true},
        {{"--in", input, "--out", shared.getChildFile("t.wav").getFullPathName(), "--save-state",
          shared.getChildFile("t.state").getFullPathName()},
         "could not write '" + shared.getChildFile("t.state").getFullPathName() +
             "': Operation not permitted",
         false,
         true,
         true},
    };

    for (const auto& c : cases)
    {
        if (c.presets && !GetParam().presets)
            continue;
        if (full == juce::File() && c.arguments.contains(full.getFullPathName()))
            continue; // no device that refuses writes is safe to use here
        if (c.others && !othersMade)
            continue; // said below
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        keepAll();
        const auto run = runTool(c.arguments, c.withoutRights, true);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors;
        // The error alone: no report of audio that was never written.
        EXPECT_TRUE(run.errors.startsWith(juce::String(GetParam().name) + ": error: ")) << run.errors;
        EXPECT_EQ(run.errors.trimEnd().indexOfChar('\n'), -1) << run.errors;
        for (const auto& name : kept)
            EXPECT_EQ(folder.getChildFile(name).loadFileAsString(), "previous " + name) << name;
        for (const auto& file : unchangeable)
            EXPECT_EQ(file.loadFileAsString(), "previous " + file.getFileName()) << file.getFullPathName();
        EXPECT_FALSE(folder.getChildFile("new.state").exists());
        EXPECT_EQ(readOnly.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
        EXPECT_EQ(folder.getChildFile("a-folder").getNumberOfChildFiles(juce::File::findFilesAndDirectories),
                  0);
        // Nothing else either, not even a temporary.
        for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
            EXPECT_TRUE(
                juce::StringArray({"in.wav", "kept.wav", "kept.state", "kept.vtsbp", "full", "plain",
                                   "protected.wav", "protected.state", "protected.vtsbp", "theirs.wav"})
                    .contains(entry.getFile().getFileName()))
                << entry.getFile().getFileName();
        for (const auto& entry : juce::RangedDirectoryIterator(shared, false, "*", juce::File::findFiles))
            EXPECT_TRUE(juce::StringArray({"t.wav", "t.state"}).contains(entry.getFile().getFileName()))
                << entry.getFile().getFileName();
    }
    chmod(readOnly.getFullPathName().toRawUTF8(), 0755);
    if (!othersMade)
        GTEST_SKIP() << "another user's files: only a user who may give files away (root) can make them";
}

// A write the system refuses says why, in the system's words. (The tests run as root in CI, where
// the tool runs without the rights that let root write into any folder.)
TEST_P(RenderTool, AWriteTheSystemRefusesSaysWhy)
{
    const auto input = writeInput("in.wav", 1, 48000.0).getFullPathName();
    const auto readOnly = folder.getChildFile("read-only");
    ASSERT_TRUE(readOnly.createDirectory());
    ASSERT_EQ(chmod(readOnly.getFullPathName().toRawUTF8(), 0555), 0);
    tsbtest::withoutFileRights([&] { ASSERT_FALSE(tsbtest::canMakeFilesIn(readOnly)); });

    const struct
    {
        juce::StringArray arguments;
        juce::String target;
        bool presets;
    } cases[] = {
        {{"--in", input, "--out", path("read-only/x.wav")}, path("read-only/x.wav"), false},
        {{"--save-state", path("read-only/x.state")}, path("read-only/x.state"), false},
        {{"--save-preset", path("read-only/x.vtsbp")}, path("read-only/x.vtsbp"), true},
    };
    for (const auto& c : cases)
    {
        if (c.presets && !GetParam().presets)
            continue;
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const auto run = runTool(c.arguments, true);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.trimEnd(), juce::String(GetParam().name) + ": error: could not write '" +
                                            c.target + "': " + juce::String(std::strerror(EACCES)));
        EXPECT_EQ(readOnly.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
    }
    chmod(readOnly.getFullPathName().toRawUTF8(), 0755);
}

// A recording or download cut short keeps the header of the whole file. What is there is still
// worth rendering, but the user is told that the file ends early, with both counts.
TEST_P(RenderTool, AFileThatEndsEarlyIsRenderedAsFarAsItGoesWithAWarning)
{
    const auto whole = writeInput("whole.wav", 2, 48000.0, 144000);
    juce::MemoryBlock bytes;
    ASSERT_TRUE(whole.loadFileAsData(bytes));
    bytes.setSize(100000);
    const auto cut = folder.getChildFile("cut.wav");
    ASSERT_TRUE(cut.replaceWithData(bytes.getData(), bytes.getSize()));
    double rate = 0.0;
    const int held = read(cut.getFullPathName(), rate).getNumSamples();
    ASSERT_GT(held, 12000);
    ASSERT_LT(held, 12500);

    const auto run = runTool({"--in", cut.getFullPathName(), "--out", path("out.wav")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.trimEnd(), juce::String(GetParam().name) + ": warning: '" + cut.getFullPathName() +
                                        "' ends early: its header announces 144000 frames, the file holds " +
                                        juce::String(held) + " (only those are read)");
    EXPECT_EQ(read(path("out.wav"), rate).getNumSamples(), held);

    // A whole file is read without a word.
    const auto wholeRun = runTool({"--in", whole.getFullPathName(), "--out", path("out.wav")});
    ASSERT_EQ(wholeRun.exitCode, 0) << wholeRun.errors;
    EXPECT_EQ(wholeRun.errors, juce::String()) << wholeRun.errors;
}

// Output into a pipe (as into /dev/stdout in a pipeline) goes through the pipe; nothing takes
// the pipe's place in its folder.
TEST_P(RenderTool, WritesIntoAPipe)
{
    const auto input = writeInput("in.wav", 1, 48000.0, 2000).getFullPathName();
    const auto pipe = folder.getChildFile("pipe.wav");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // The reading end is held open without waiting, so that the tool's open does not wait
    // either; the pipe holds the whole small result until it is read.
    const int reader = ::open(pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto run = runTool({"--in", input, "--out", pipe.getFullPathName()});
    juce::MemoryOutputStream received;
    char block[4096];
    for (ssize_t count; (count = ::read(reader, block, sizeof block)) > 0;)
        received.write(block, static_cast<size_t>(count));
    ::close(reader);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    struct stat info = {};
    ASSERT_EQ(stat(pipe.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "a file took the pipe's place";
    juce::AudioBuffer<float> audio;
    double rate = 0.0;
    const auto result = AudioFileIO::readWav(
        std::make_unique<juce::MemoryInputStream>(received.getData(), received.getDataSize(), false),
        "the pipe", audio, rate);
    ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ(audio.getNumSamples(), 2000);
    EXPECT_EQ(rate, 48000.0);
}

// A link is written through to the file it names, wherever that lies: the new content is made
// beside that file, on its file system, since a file moves into place only within one.
TEST_P(RenderTool, WritesThroughALinkToAnotherFileSystem)
{
    const tsbtest::OtherFileSystem other(folder);
    if (other.folder() == juce::File())
        GTEST_SKIP() << "no file system other than the test folder's to link to (tried /dev/shm, "
                        "/run/user, /tmp and /var/tmp)";
    const auto input = writeInput("in.wav", 1, 48000.0, 2000).getFullPathName();
    const auto audio = other.folder().getChildFile("take.wav");
    const auto state = other.folder().getChildFile("session.state");
    for (const auto& file : {audio, state})
    {
        ASSERT_TRUE(file.replaceWithText("previous"));
        const auto link = folder.getChildFile("link" + file.getFileExtension());
        ASSERT_EQ(symlink(file.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    }

    const auto run = runTool({"--in", input, "--out", path("link.wav"), "--save-state", path("link.state")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(juce::File(path("link.wav")).isSymbolicLink());
    EXPECT_TRUE(juce::File(path("link.state")).isSymbolicLink());
    double rate = 0.0;
    EXPECT_EQ(read(audio.getFullPathName(), rate).getNumSamples(), 2000);
    EXPECT_NE(state.loadFileAsString(), "previous");
    EXPECT_EQ(namesIn(snapshot()), "in.wav, link.state, link.wav");
    EXPECT_EQ(other.folder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 2);
}

// Ctrl+C (SIGINT), a closed terminal (SIGHUP) or kill (SIGTERM) while a run stages its files leaves
// the files it was to write as they were and nothing beside them, and the run ends by that signal,
// as the shell that started it expects (exit status 128 + the signal's number). The signal comes
// as soon as a temporary file is there, most often while it is still being written; the state goes
// into a pipe that nobody reads, whose opening holds the run after its staging for as long as it
// takes, so that the signal always comes before any file is replaced.
TEST_P(RenderTool, AnInterruptedRunLeavesNothingBesideItsTargets)
{
    // Long enough that its temporary file takes a moment to write.
    const auto input = writeInput("long.wav", 2, 48000.0, 48000 * 30).getFullPathName();
    const auto gate = folder.getChildFile("gate");
    ASSERT_EQ(mkfifo(gate.getFullPathName().toRawUTF8(), 0600), 0);
    std::vector<std::string> arguments{GetParam().executable,
                                       "--in",
                                       input.toStdString(),
                                       "--out",
                                       path("kept.wav").toStdString(),
                                       "--save-state",
                                       gate.getFullPathName().toStdString()};
    juce::StringArray kept{"kept.wav"};
    if (GetParam().presets)
    {
        arguments.insert(arguments.end(), {"--save-preset", path("kept.vtsbp").toStdString()});
        kept.add("kept.vtsbp");
    }
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const juce::TemporaryFile log;
    const auto logPath = log.getFile().getFullPathName().toStdString();

    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(strsignal(signalNumber));
        // What an earlier row left behind goes, so that it fails that row only.
        for (const auto& entry : juce::RangedDirectoryIterator(folder, false, ".*", juce::File::findFiles))
            ASSERT_TRUE(entry.getFile().deleteFile());
        for (const auto& name : kept)
            ASSERT_TRUE(folder.getChildFile(name).replaceWithText("previous " + name));
        const auto before = snapshot();

        // The tool starts with every signal's default action and none held back, whatever this
        // process was given (a background job of a shell ignores Ctrl+C).
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        for (const int each : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&signals, each);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t tool = -1;
        const int spawned = posix_spawn(&tool, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ASSERT_EQ(spawned, 0) << std::strerror(spawned);

        int status = 0;
        bool ended = false;
        const auto endsNow = [&]
        {
            ended = ended || waitpid(tool, &status, WNOHANG) == tool;
            return ended;
        };
        const auto staging = [&]
        {
            for (const auto& entry :
                 juce::RangedDirectoryIterator(folder, false, ".kept*", juce::File::findFiles))
                if (entry.getFile().getFileName().contains("_temp"))
                    return true;
            return false;
        };
        EXPECT_TRUE(
            tsbtest::waitUntil("a temporary file beside the target", [&] { return staging() || endsNow(); }));
        EXPECT_FALSE(ended) << "the run ended before it staged a file: " << log.getFile().loadFileAsString();
        if (!ended)
            kill(tool, signalNumber);
        EXPECT_TRUE(tsbtest::waitUntil("the run to end", endsNow));
        if (!ended)
        {
            kill(tool, SIGKILL);
            waitpid(tool, &status, 0);
        }

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
            << (WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                  : "ended by signal " + std::to_string(WTERMSIG(status)))
            << ": " << log.getFile().loadFileAsString();
        const auto after = snapshot();
        EXPECT_EQ(namesIn(after), namesIn(before));
        EXPECT_TRUE(after == before) << "a target changed";
    }
}

TEST_P(RenderTool, DemoRendersEveryVariantIntoTheOutFolder)
{
    // The demo writes below the working folder, which the tool inherits.
    const auto previous = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    juce::ChildProcess process;
    ASSERT_TRUE(process.start(juce::StringArray{GetParam().executable},
                              juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
    previous.setAsCurrentWorkingDirectory();
    const auto output = withoutFrameworkVersionLines(process.readAllProcessOutput());
    process.waitForProcessToFinish(120000);
    ASSERT_EQ(process.getExitCode(), 0u) << output;

    const juce::StringArray names{"01-v1-tri-ref.wav", "02-v1-tri-std.wav", "03-v2-ram-47.wav",
                                  "04-v2-ram-wht.wav", "05-v2-ram-75.wav",  "06-v7-rus-bl.wav",
                                  "07-v9-tri-nyc.wav", "08-acton-fuzz.wav", "09-el-sustain.wav",
                                  "10-j-creator.wav"};
    const auto lines = juce::StringArray::fromLines(output.trimEnd());
    ASSERT_EQ(lines.size(), names.size()) << output;

    juce::AudioBuffer<float> first;

    for (int v = 0; v < names.size(); ++v)
    {
        SCOPED_TRACE(names[v]);
        EXPECT_TRUE(lines[v].contains(names[v]) && lines[v].contains("peak") && lines[v].contains("rms"))
            << lines[v];

        double rate = 0.0;
        const auto audio = read(folder.getChildFile("out").getChildFile(names[v]).getFullPathName(), rate);
        EXPECT_EQ(rate, 48000.0);
        EXPECT_EQ(audio.getNumChannels(), 2);
        EXPECT_GT(audio.getRMSLevel(0, 0, audio.getNumSamples()), 0.001f);

        // Each variant sounds different.
        if (v == 0)
            first = audio;
        else
            EXPECT_FALSE(sameSamples(audio, first));
    }

    EXPECT_TRUE(lines[5].startsWith("V7 RUS BL"));
}

#ifdef TSB_AAXHOST_EXECUTABLE
INSTANTIATE_TEST_SUITE_P(FrontEnds, RenderTool, ::testing::Values(renderTool, aaxHost),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Through the module, settings the plug-in completes on the host's main thread (an oversampling
// change re-initialises the circuit from the plug-in's timer) reach the audio as they do when
// the processor is given them before it starts; without the host's idle work the module would
// stay silent after the change.
TEST_F(ToolFiles, TheModuleRendersLikeTheProcessorWhateverTheSettings)
{
    const auto input = writeInput("in.wav", 2, 48000.0, 24000).getFullPathName();
    const juce::StringArray cases[] = {
        {},
        {"--set", "oversampling=1", "--set", "sustain=0.9"},
        {"--set", "oversampling=0.3333333", "--set", "type=0.7777778", "--set", "dryWet=0.5"},
        {"--set", "onBypass=0"},
    };

    for (const auto& settings : cases)
    {
        SCOPED_TRACE(settings.joinIntoString(" "));
        juce::StringArray processorRun{"--in", input, "--out", path("processor.wav")};
        juce::StringArray moduleRun{"--in", input, "--out", path("module.wav")};
        processorRun.addArray(settings);
        moduleRun.addArray(settings);
        ASSERT_EQ(runFrontEnd(renderTool, processorRun).exitCode, 0);
        const auto run = runFrontEnd(aaxHost, moduleRun);
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        double rate = 0.0;
        const auto processor = read(path("processor.wav"), rate);
        const auto module = read(path("module.wav"), rate);
        ASSERT_EQ(module.getNumSamples(), processor.getNumSamples());
        EXPECT_GT(module.getRMSLevel(0, 0, module.getNumSamples()), 0.05f);
        // The module ran on silence before the file (as a host's engine does); the circuit's
        // state after that differs from a fresh one only at the level of rounding.
        EXPECT_LT(largestDifference(module, processor), 1.0e-3f);
    }
}
// What the module registers, in the words a user reads: its codes, its two components and
// every parameter the host automates.
TEST_F(ToolFiles, TheHostDescribesTheModule)
{
    juce::ChildProcess process;
    ASSERT_TRUE(process.start(juce::StringArray{aaxHost.executable, "--describe"},
                              juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
    const auto text = process.readAllProcessOutput();
    process.waitForProcessToFinish(120000);
    ASSERT_EQ(process.getExitCode(), 0u) << text;

    for (const char* line :
         {"manufacturer: Velnor", "package name: Trivane Sky Biscuit", "  name: Trivane Sky Biscuit",
          "  category: 64", "property 11 (manufacturer ID): 'VNR_'", "property 12 (product ID): 'VTSB'",
          "0x00000001 (1 channels)", "0x00010002 (2 channels)", "parameters: 9",
          "TSB_000100: type, 10 steps, discrete, default 0 (V1 TRI REF)",
          "TSB_000510: oversampling, 4 steps, discrete, default 0 (1 x)",
          "MasterBypassID: Master Bypass, 2 steps, discrete, default 0 (Off)"})
        EXPECT_TRUE(text.contains(line)) << line;
    EXPECT_EQ(text.indexOf("  component 2:"), text.lastIndexOf("  component "));
}

#else
INSTANTIATE_TEST_SUITE_P(FrontEnds, RenderTool, ::testing::Values(renderTool),
                         [](const auto& instance) { return std::string(instance.param.name); });
#endif
