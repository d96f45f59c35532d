#include "ProductIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Runs a command line, answers its exit code and, when asked, what it printed.
int run(const juce::StringArray& command, juce::String* output = nullptr)
{
    juce::ChildProcess process;
    if (!process.start(command))
        return -1;
    const auto text = process.readAllProcessOutput();
    if (output != nullptr)
        *output = text;
    process.waitForProcessToFinish(60000);
    return static_cast<int>(process.getExitCode());
}

juce::File installedPresets()
{
    return ProductIdentity::defaultPresetsFolder.getChildFile(ProductIdentity::productName)
        .getChildFile("Ver." + ProductIdentity::versionString);
}

juce::File installedManual()
{
    return ProductIdentity::userManualsFolder.getChildFile(ProductIdentity::productName +
                                                           ProductIdentity::manualSuffix);
}
} // namespace

// The install step puts the factory content exactly where the editor's first-run copy and the
// header menu's "User Manual" look for it, and running it again changes nothing.
TEST(ContentInstall, PutsPresetsAndManualWhereThePlugInLooks)
{
    const juce::String prefix = std::getenv("TSB_COMMON_DATA_DIR");
    ASSERT_TRUE(prefix.contains("tsb-test-home")) << "the test must never install into " << prefix;
    ASSERT_TRUE(ProductIdentity::makerCommonFolder.isAChildOf(juce::File(prefix)));

    for (int round = 0; round < 2; ++round)
    {
        ASSERT_EQ(run({TSB_INSTALL_CONTENT, TSB_BUILD_DIR}), 0) << "round " << round;
        const auto presets = installedPresets().findChildFiles(juce::File::findFiles, false, "*.vtsbp");
        EXPECT_GE(presets.size(), 20) << installedPresets().getFullPathName();
        EXPECT_TRUE(installedPresets().getChildFile("V1 TRI REF Earth Movement.vtsbp").existsAsFile());
        EXPECT_TRUE(installedManual().existsAsFile()) << installedManual().getFullPathName();
    }

    // The manual is a real document with the product's controls in it.
    juce::String text;
    ASSERT_EQ(run({"pdftotext", installedManual().getFullPathName(), "-"}, &text), 0);
    for (const char* word : {"SUSTAIN", "TONE", "LEVEL", "OVERSAMPLING", "DRY / WET", "V7 RUS BL",
                             "J CREATOR", "Save Preset", "A / B"})
        EXPECT_TRUE(text.contains(word)) << word;
}

TEST(ContentInstall, RefusesAPrefixThatIsNotAnAbsolutePath)
{
    // A relative prefix would install wherever the command happens to run.
    juce::String output;
    EXPECT_EQ(run({"/usr/bin/env", "TSB_COMMON_DATA_DIR=relative/folder", TSB_INSTALL_CONTENT, TSB_BUILD_DIR},
                  &output),
              2);
    EXPECT_TRUE(output.contains("absolute")) << output;
    EXPECT_FALSE(juce::File::getCurrentWorkingDirectory().getChildFile("relative").exists());
}
