/*
 * Checks RenderOptions::parse against whole command lines. The documented options must fill the
 * options' files and settings, and each mistake must fail with a one-line message. The result's
 * wasOk or failed gives the outcome, while the options object holds what was read.
 */
#include "RenderOptions.h"

#include <gtest/gtest.h>

namespace
{
// Splits the text on whitespace into separate tokens, so "--set tone=0.25" becomes two arguments;
// an empty line gives an empty array, which is the demo case.
juce::Result parse(const juce::String& commandLine, RenderOptions& options)
{
    return RenderOptions::parse(juce::StringArray::fromTokens(commandLine, true), options);
}
} // namespace

TEST(RenderOptions, AcceptsTheDocumentedForms)
{
    // One options object is reused by every parse below, so each parse must replace what the one
    // before it left, or the later isDemo checks would fail.
    RenderOptions options;
    ASSERT_TRUE(parse("", options).wasOk());
    EXPECT_TRUE(options.isDemo());

    ASSERT_TRUE(parse("--in a.wav --out b.wav --state s.bin --preset p.vtsbp --set tone=0.25 --set type=1 "
                      "--set dryWet=0 --save-state t.bin --save-preset q.vtsbp",
                      options)
                    .wasOk());
    // Relative names resolve against the working folder, so "a.wav" is expected as that folder's
    // child.
    const auto here = juce::File::getCurrentWorkingDirectory();
    EXPECT_EQ(options.inputFile, here.getChildFile("a.wav"));
    EXPECT_EQ(options.outputFile, here.getChildFile("b.wav"));
    EXPECT_EQ(options.stateFile, here.getChildFile("s.bin"));
    EXPECT_EQ(options.presetFile, here.getChildFile("p.vtsbp"));
    EXPECT_EQ(options.saveStateFile, here.getChildFile("t.bin"));
    EXPECT_EQ(options.savePresetFile, here.getChildFile("q.vtsbp"));
    // Three --set options give three entries in command-line order; "type=1" is kept as 1.0f and
    // "dryWet=0" as 0.0f.
    ASSERT_EQ(options.settings.size(), 3u);
    EXPECT_EQ(options.settings[0].first, "tone");
    EXPECT_EQ(options.settings[0].second, 0.25f);
    EXPECT_EQ(options.settings[1].second, 1.0f);
    EXPECT_EQ(options.settings[2].second, 0.0f);
    EXPECT_FALSE(options.isDemo());

    // Settings alone still render the demo, with those settings.
    ASSERT_TRUE(parse("--set sustain=1 --preset p.vtsbp", options).wasOk());
    EXPECT_TRUE(options.isDemo());

    // Saving without rendering is not the demo.
    ASSERT_TRUE(parse("--set sustain=1 --save-preset x.vtsbp", options).wasOk());
    EXPECT_FALSE(options.isDemo());

    // A front end that plays the input (the host's editor window) takes it without an output;
    // it writes no audio and refuses an output itself, with its own reason, so the parse does
    // not ask for an input to go with it.
    ASSERT_TRUE(RenderOptions::parse({"--in", "a.wav"}, options, RenderOptions::Input::played).wasOk());
    EXPECT_EQ(options.inputFile, here.getChildFile("a.wav"));
    EXPECT_EQ(options.outputFile, juce::File());
    ASSERT_TRUE(RenderOptions::parse({"--out", "b.wav"}, options, RenderOptions::Input::played).wasOk());
    EXPECT_EQ(options.outputFile, here.getChildFile("b.wav"));

    ASSERT_TRUE(parse("--help", options).wasOk());
    EXPECT_TRUE(options.help);
    EXPECT_TRUE(RenderOptions::usage("tsb_render").contains("--save-preset"));
    // A front end that cannot reach presets does not offer them.
    EXPECT_FALSE(RenderOptions::usage("aaxhost", false).contains("preset"));
}

TEST(RenderOptions, RejectsMistakesWithAClearMessage)
{
    struct Case
    {
        const char* commandLine;
        const char* message;
    };

    // Each message is matched as a prefix; values outside 0 to 1, values that are not finite, and
    // numbers followed by other text are all refused as bad values.
    const Case cases[] = {
        {"--frobnicate", "unknown argument '--frobnicate'"},
        {"in.wav", "unknown argument 'in.wav'"},
        {"--in", "--in needs a value"},
        {"--in a.wav", "--in needs --out"},
        {"--out b.wav", "--out needs --in"},
        {"--set", "--set needs a value"},
        {"--set tone", "--set needs NAME=VALUE, not 'tone'"},
        {"--set =0.5", "--set needs NAME=VALUE, not '=0.5'"},
        {"--set tone=", "bad value '' for tone"},
        {"--set tone=abc", "bad value 'abc' for tone"},
        {"--set tone=0.5x", "bad value '0.5x' for tone"},
        {"--set tone=1.5", "bad value '1.5' for tone"},
        {"--set tone=-0.1", "bad value '-0.1' for tone"},
        {"--set tone=nan", "bad value 'nan' for tone"},
        {"--set tone=inf", "bad value 'inf' for tone"},
        {"--set tone=1e999", "bad value '1e999' for tone"},
    };

    for (const auto& c : cases)
    {
        RenderOptions options;
        const auto result = parse(c.commandLine, options);
        ASSERT_TRUE(result.failed()) << c.commandLine;
        EXPECT_TRUE(result.getErrorMessage().startsWith(c.message)) << result.getErrorMessage();
        EXPECT_FALSE(result.getErrorMessage().containsChar('\n'));
    }
}
