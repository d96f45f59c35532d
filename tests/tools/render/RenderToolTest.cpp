#include "AudioFileIO.h"
#include "FullDevice.h"
#include "HandMadeWav.h"
#include "WithoutFileRights.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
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

struct ToolRun
{
    int exitCode = -1;
    juce::String errors;
};

// Only the error stream is kept (to check that an error is one line). A tool that is still
// running after two minutes (waiting on a pipe, say) is stopped and the run reported as such.
// Without file rights, the tool is held to file permissions even when the tests run as root.
ToolRun runFrontEnd(const FrontEnd& frontEnd, const juce::StringArray& arguments,
                    bool withoutFileRights = false)
{
    juce::StringArray command{frontEnd.executable};
    command.addArray(arguments);
    if (withoutFileRights)
        command = tsbtest::withoutFileRightsCommand(command);

    juce::ChildProcess process;
    ToolRun run;

    if (!process.start(command, juce::ChildProcess::wantStdErr))
        return run;

    // Its errors are a line or two, which the pipe holds until the tool has finished.
    if (!process.waitForProcessToFinish(120000))
    {
        process.kill();
        run.errors = juce::String(frontEnd.name) + " did not finish within 120 s";
        return run;
    }
    run.errors = process.readAllProcessOutput();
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
    ToolRun runTool(const juce::StringArray& arguments, bool withoutFileRights = false) const
    {
        return runFrontEnd(GetParam(), arguments, withoutFileRights);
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
    const auto directRun = runTool(direct);
    ASSERT_EQ(directRun.exitCode, 0) << directRun.errors;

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

// A run that fails leaves every file it was asked to write as it was: none is made, none changed,
// whichever of them cannot be written and why (a missing folder, a folder in a file's place, a
// folder that may not be written, a device that takes nothing).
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
    const auto readOnly = folder.getChildFile("read-only");
    ASSERT_TRUE(readOnly.createDirectory());
    ASSERT_EQ(chmod(readOnly.getFullPathName().toRawUTF8(), 0555), 0);
    tsbtest::withoutFileRights([&] { ASSERT_FALSE(tsbtest::canMakeFilesIn(readOnly)); });
    const auto full = tsbtest::fullDevice(folder);

    struct Case
    {
        juce::StringArray arguments;
        const char* says;
        bool presets = false;       // for the front end that writes presets only
        bool withoutRights = false; // held to file permissions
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
        {{"--in", input, "--out", path("kept.wav"), "--save-state", full.getFullPathName()},
         "could not write"},
    };

    for (const auto& c : cases)
    {
        if (c.presets && !GetParam().presets)
            continue;
        if (full == juce::File() && c.arguments.contains(full.getFullPathName()))
            continue; // no device that refuses writes is safe to use here
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        keepAll();
        const auto run = runTool(c.arguments, c.withoutRights);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors;
        for (const auto& name : kept)
            EXPECT_EQ(folder.getChildFile(name).loadFileAsString(), "previous " + name) << name;
        EXPECT_FALSE(folder.getChildFile("new.state").exists());
        EXPECT_EQ(readOnly.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
        EXPECT_EQ(folder.getChildFile("a-folder").getNumberOfChildFiles(juce::File::findFilesAndDirectories),
                  0);
        // Nothing else either, not even a temporary.
        for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
            EXPECT_TRUE(juce::StringArray({"in.wav", "kept.wav", "kept.state", "kept.vtsbp", "full"})
                            .contains(entry.getFile().getFileName()))
                << entry.getFile().getFileName();
    }
    chmod(readOnly.getFullPathName().toRawUTF8(), 0755);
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

TEST_P(RenderTool, DemoRendersEveryVariantIntoTheOutFolder)
{
    // The demo writes below the working folder, which the tool inherits.
    const auto previous = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();
    juce::ChildProcess process;
    ASSERT_TRUE(process.start(juce::StringArray{GetParam().executable},
                              juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr));
    previous.setAsCurrentWorkingDirectory();
    const auto output = process.readAllProcessOutput();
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
