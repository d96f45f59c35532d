#include "AudioFileIO.h"
#include "RenderCommand.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <cmath>
#include <sstream>

namespace
{
struct Run
{
    int exitCode = -1;
    juce::String errors;
};

// Runs the built tool as a separate program, the way a user does; only its error stream is
// kept (to check that an error is one line).
Run runTool(const juce::StringArray& arguments)
{
    juce::StringArray command{TSB_RENDER_EXECUTABLE};
    command.addArray(arguments);

    juce::ChildProcess process;
    Run run;

    if (!process.start(command, juce::ChildProcess::wantStdErr))
        return run;

    run.errors = process.readAllProcessOutput();
    process.waitForProcessToFinish(120000);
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

class RenderTool : public ::testing::Test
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
} // namespace

TEST_F(RenderTool, ProcessesMonoAndStereoFilesIntoFloatWavs)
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

TEST_F(RenderTool, FootswitchOffPassesTheInputThroughExactly)
{
    const auto input = writeInput("in.wav", 2, 48000.0);
    const auto run = runTool({"--in", input.getFullPathName(), "--out", path("out.wav"), "--set",
                              "onBypass=0", "--set", "oversampling=1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    double rate = 0.0;
    EXPECT_TRUE(sameSamples(read(path("out.wav"), rate), read(input.getFullPathName(), rate)));
}

// Settings saved as a state or a preset give the same render as the settings themselves,
// so a saved session starts exactly where it was left.
TEST_F(RenderTool, SavedStatesAndPresetsRenderLikeTheirSettings)
{
    const auto input = writeInput("in.wav", 2, 44100.0).getFullPathName();
    const juce::StringArray settings{"--set", "type=0.5555556", "--set", "tone=0.2",
                                     "--set", "level=0.7",      "--set", "oversampling=0.3333333"};

    auto direct = runTool(juce::StringArray{"--in", input, "--out", path("direct.wav"), "--save-state",
                                            path("session.state"), "--save-preset", path("sound.vtsbp")});
    ASSERT_EQ(direct.exitCode, 0);
    juce::StringArray withSettings{"--in",          input,
                                   "--out",         path("direct.wav"),
                                   "--save-state",  path("session.state"),
                                   "--save-preset", path("sound.vtsbp")};
    withSettings.addArray(settings);
    direct = runTool(withSettings);
    ASSERT_EQ(direct.exitCode, 0) << direct.errors;

    ASSERT_EQ(runTool({"--in", input, "--out", path("state.wav"), "--state", path("session.state")}).exitCode,
              0);
    ASSERT_EQ(runTool({"--in", input, "--out", path("preset.wav"), "--preset", path("sound.vtsbp")}).exitCode,
              0);
    // Later settings win over the preset.
    ASSERT_EQ(runTool({"--in", input, "--out", path("later.wav"), "--preset", path("sound.vtsbp"), "--set",
                       "tone=0.9"})
                  .exitCode,
              0);

    double rate = 0.0;
    const auto expected = read(path("direct.wav"), rate);
    EXPECT_TRUE(sameSamples(read(path("state.wav"), rate), expected));
    EXPECT_TRUE(sameSamples(read(path("preset.wav"), rate), expected));
    EXPECT_FALSE(sameSamples(read(path("later.wav"), rate), expected));

    const auto preset = juce::parseXML(juce::File(path("sound.vtsbp")));
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(preset->hasTagName("velnorPatch"));
}

TEST_F(RenderTool, ErrorsAreOneLineAndLeaveNoFileBehind)
{
    const auto input = writeInput("in.wav", 1, 48000.0).getFullPathName();
    folder.getChildFile("text.wav").replaceWithText("this is not audio");
    folder.getChildFile("notes.txt").replaceWithText("not a state");
    folder.getChildFile("kept.wav").replaceWithText("previous contents");
    writeInput("quad.wav", 1, 48000.0);

    struct Case
    {
        juce::StringArray arguments;
        int exitCode;
        const char* message;
    };

    const Case cases[] = {
        {{"--in", path("missing.wav"), "--out", path("kept.wav")}, 1, "does not exist"},
        {{"--in", path("text.wav"), "--out", path("kept.wav")}, 1, "is not a readable WAV file"},
        {{"--in", input, "--out", path("kept.wav"), "--set", "treble=0.5"}, 1, "unknown parameter 'treble'"},
        {{"--in", input, "--out", path("kept.wav"), "--set", "tone=7"}, 2, "bad value '7' for tone"},
        {{"--in", input, "--out", path("kept.wav"), "--state", path("notes.txt")}, 1, "is not a saved"},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("notes.txt")},
         1,
         "is not a complete XML"},
        {{"--in", input, "--out", path("kept.wav"), "--preset", path("missing.vtsbp")}, 1, "does not exist"},
        {{"--in", input, "--out", path("no/such/folder/out.wav")}, 1, "does not exist"},
        {{"--bogus"}, 2, "unknown argument '--bogus'"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        const auto run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.errors.startsWith("tsb_render: error: ")) << run.errors;
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors;
        EXPECT_EQ(run.errors.trimEnd().indexOfChar('\n'), -1) << run.errors;
        EXPECT_EQ(folder.getChildFile("kept.wav").loadFileAsString(), "previous contents");
    }

    // No temporary or partial files stay behind.
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
        EXPECT_TRUE(juce::StringArray({"in.wav", "text.wav", "notes.txt", "kept.wav", "quad.wav"})
                        .contains(entry.getFile().getFileName()))
            << entry.getFile().getFileName();
}

TEST_F(RenderTool, DemoRendersEveryVariantIntoTheOutFolder)
{
    const auto previous = juce::File::getCurrentWorkingDirectory();
    folder.setAsCurrentWorkingDirectory();

    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RenderCommand::run({}, out, err);
    previous.setAsCurrentWorkingDirectory();

    ASSERT_EQ(exitCode, 0) << err.str();
    EXPECT_EQ(err.str(), "");

    const juce::StringArray names{"01-v1-tri-ref.wav", "02-v1-tri-std.wav", "03-v2-ram-47.wav",
                                  "04-v2-ram-wht.wav", "05-v2-ram-75.wav",  "06-v7-rus-bl.wav",
                                  "07-v9-tri-nyc.wav", "08-acton-fuzz.wav", "09-el-sustain.wav",
                                  "10-j-creator.wav"};
    const auto lines = juce::StringArray::fromLines(juce::String(out.str()).trimEnd());
    ASSERT_EQ(lines.size(), names.size());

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
