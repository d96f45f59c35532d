/*
 * Checks where the product places presets and its settings file under the temporary HOME, and that
 * the settings file is written only when it is absent and is never left half-written. The settings
 * tests delete the settings folder before and after they run, because createSettingsFileIfMissing
 * writes nothing once a file is already there.
 */
#include "PresetPaths.h"
#include "FileSizeLimit.h"
#include "SharedConstantsProduct.h"

#include <gtest/gtest.h>

namespace
{
// Every test program moves HOME to a fresh temporary folder before anything else runs; the
// product resolved its folders from it when it loaded.
juce::File home()
{
    // The tilde resolves through HOME, so this is the temporary folder the test program set up.
    return juce::File("~");
}

juce::File settingsFileLocation()
{
    return home().getChildFile(".config/TrivaneSkyBiscuit/TrivaneSkyBiscuit.settings");
}
} // namespace

TEST(PresetPaths, RunUnderATemporaryHome)
{
    EXPECT_TRUE(home().getFileName().startsWith("tsb-test-home")) << home().getFullPathName();
}

TEST(PresetPaths, PresetFolderAndInitFileLieInTheDocumentsFolder)
{
    const auto expected = home().getChildFile("Documents/Velnor/Presets/TrivaneSkyBiscuit");
    // Both arguments of getPresetFolder give the same folder here. getInitPresetFile appends Init
    // plus whatever extension it is given, and it only names the init preset without creating it.
    EXPECT_EQ(getPresetFolder(true), expected);
    EXPECT_EQ(getPresetFolder(false), expected);

    const auto init = getInitPresetFile(presetFileExtension, false);
    EXPECT_EQ(init, expected.getChildFile("Init.vtsbp"));
    EXPECT_FALSE(init.exists());
    EXPECT_EQ(getInitPresetFile("xyz", true), expected.getChildFile("Init.xyz"));
}

TEST(PresetPaths, StoredPresetPathsNameAFileInThePresetFolderOrThemselves)
{
    const auto folder = getPresetFolder(false);
    // A stored name without a leading slash resolves inside the preset folder, sub-folders
    // included, while an absolute path names itself.
    const struct
    {
        juce::String stored;
        juce::File named;
    } cases[] = {
        {"V1 TRI REF Earth Movement.vtsbp", folder.getChildFile("V1 TRI REF Earth Movement.vtsbp")},
        {"Mine/Lead.vtsbp", folder.getChildFile("Mine").getChildFile("Lead.vtsbp")},
        {"/elsewhere/Gone.vtsbp", juce::File("/elsewhere/Gone.vtsbp")},
    };

    for (const auto& c : cases)
        EXPECT_EQ(getPresetFile(c.stored), c.named) << c.stored;
}

TEST(PresetPaths, SettingsFileIsWrittenOnceAndNeverOverwritten)
{
    const auto expectedFile = settingsFileLocation();
    expectedFile.getParentDirectory().deleteRecursively();

    juce::ValueTree first("SETTINGS");
    first.setProperty("defaultWidth", 530, nullptr);
    first.appendChild(juce::ValueTree("CHILD").setProperty("a", "b", nullptr), nullptr);

    juce::File settingsFile;
    createSettingsFileIfMissing(first, settingsFile);
    EXPECT_EQ(settingsFile, expectedFile);
    ASSERT_TRUE(settingsFile.existsAsFile());

    const auto written = juce::parseXML(settingsFile);
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(written->hasTagName("SETTINGS"));
    EXPECT_EQ(written->getIntAttribute("defaultWidth"), 530);
    ASSERT_NE(written->getChildByName("CHILD"), nullptr);
    EXPECT_EQ(written->getChildByName("CHILD")->getStringAttribute("a"), "b");

    // The second call, given a different tree, must find the file already there, still report its
    // location through the out argument and leave the text exactly as the first call wrote it.
    const auto firstText = settingsFile.loadFileAsString();
    juce::ValueTree second("OTHER");
    second.setProperty("defaultWidth", 999, nullptr);
    juce::File again;
    createSettingsFileIfMissing(second, again);
    EXPECT_EQ(again, expectedFile);
    EXPECT_EQ(settingsFile.loadFileAsString(), firstText);

    expectedFile.getParentDirectory().deleteRecursively();
}

TEST(PresetPaths, AnUncreatableSettingsFolderLeavesNoFileBehind)
{
    const auto folder = settingsFileLocation().getParentDirectory();
    folder.deleteRecursively();
    // A plain file takes the settings folder's name, so the folder cannot be created. The call
    // must still report the location, write nothing and leave that file untouched.
    ASSERT_TRUE(folder.getParentDirectory().createDirectory());
    ASSERT_TRUE(folder.replaceWithText("a file where the folder should be"));

    juce::File settingsFile;
    createSettingsFileIfMissing(juce::ValueTree("SETTINGS"), settingsFile);
    EXPECT_EQ(settingsFile, settingsFileLocation());
    EXPECT_FALSE(settingsFile.exists());
    EXPECT_TRUE(folder.existsAsFile());

    folder.deleteFile();
}

TEST(PresetPaths, ASettingsWriteCutShortLeavesNoFileBehind)
{
    const auto expected = settingsFileLocation();
    expected.getParentDirectory().deleteRecursively();

    juce::ValueTree tree("SETTINGS");
    tree.setProperty("note", juce::String::repeatedString("x", 4000), nullptr);

    juce::File settingsFile;
    // The 1000-byte limit stops the write of a tree carrying a 4000-character note partway
    // through, and whatever was written must be removed.
    tsbtest::withFileSizeLimit(1000, [&] { createSettingsFileIfMissing(tree, settingsFile); });
    EXPECT_EQ(settingsFile, expected);
    EXPECT_FALSE(settingsFile.exists()) << "a cut-short file would be kept for ever";

    // Once the disk has room again, the next call writes it in full.
    createSettingsFileIfMissing(tree, settingsFile);
    const auto written = juce::parseXML(settingsFile);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getStringAttribute("note").length(), 4000);

    expected.getParentDirectory().deleteRecursively();
}
