#include "FactoryPresetCopy.h"
#include "ProductIdentity.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Scratch
{
    juce::File root = juce::File::createTempFile("presetcopy");
    FactoryPresetCopy::Folders folders{root.getChildFile("common/Ver.1.0.0"), root.getChildFile("common/All"),
                                       root.getChildFile("Documents/Presets")};

    Scratch() { root.createDirectory(); }
    ~Scratch() { root.deleteRecursively(); }

    static void put(const juce::File& folder, const char* path, const char* text = "factory")
    {
        const auto file = folder.getChildFile(path);
        file.getParentDirectory().createDirectory();
        file.replaceWithText(text);
    }

    // What the settings file was told, in order; every write succeeds unless told otherwise.
    std::vector<bool> recorded;
    bool recordingWorks = true;
    FactoryPresetCopy::Record record = [this](bool copied)
    {
        recorded.push_back(copied);
        return recordingWorks;
    };
};
} // namespace

// The seam: the installed folders follow the shared folder the test runner moved into its
// temporary home, so no test ever reads the system's own.
TEST(FactoryPresetCopy, InstalledFoldersAreTheSharedOnesOfThisVersion)
{
    const auto folders = FactoryPresetCopy::installedFolders();
    EXPECT_TRUE(
        folders.firstSource.getFullPathName().endsWith("Velnor/Default Presets/TrivaneSkyBiscuit/Ver.1.0.0"));
    EXPECT_TRUE(
        folders.fallbackSource.getFullPathName().endsWith("Velnor/Default Presets/TrivaneSkyBiscuit/All"));
    EXPECT_TRUE(folders.destination.getFullPathName().endsWith("Documents/Velnor/Presets/TrivaneSkyBiscuit"));
    EXPECT_FALSE(folders.firstSource.getFullPathName().startsWith("/opt"));
}

TEST(FactoryPresetCopy, CopiesTheMissingPresetsOnceAndKeepsTheUsersOwn)
{
    Scratch scratch;
    const auto& source = scratch.folders.firstSource;
    const auto& destination = scratch.folders.destination;
    Scratch::put(source, "V1 TRI REF Warm Wall.vtsbp");
    Scratch::put(source, "V1 TRI REF Glass Wall.vtsbp");
    Scratch::put(source.getChildFile("Leads"), "J CREATOR Psych Lead.vtsbp");
    Scratch::put(source.getChildFile("Leads"), "J CREATOR Glass Lead.vtsbp");
    Scratch::put(destination, "My Own.vtsbp", "mine");
    Scratch::put(destination, "V1 TRI REF Warm Wall.vtsbp", "edited");
    Scratch::put(destination.getChildFile("Leads"), "J CREATOR Glass Lead.vtsbp", "edited");
    // The user's link to a preset that is not there now (on a drive not mounted, say).
    const auto linked = scratch.root.getChildFile("unmounted/Glass Wall.vtsbp");
    const auto link = destination.getChildFile("V1 TRI REF Glass Wall.vtsbp");
    ASSERT_TRUE(linked.createSymbolicLink(link, false));

    EXPECT_TRUE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    const struct
    {
        const char* path;
        juce::String text;
    } expected[] = {
        {"Leads/J CREATOR Psych Lead.vtsbp", "factory"}, // missing from a sub-folder
        {"My Own.vtsbp", "mine"},
        {"V1 TRI REF Warm Wall.vtsbp", "edited"},       // a file of the same name is kept
        {"Leads/J CREATOR Glass Lead.vtsbp", "edited"}, // in a sub-folder too
    };
    for (const auto& e : expected)
        EXPECT_EQ(destination.getChildFile(e.path).loadFileAsString(), e.text) << e.path;
    EXPECT_TRUE(link.isSymbolicLink()) << "a link that leads nowhere was replaced";
    EXPECT_EQ(link.getLinkedTarget().getFullPathName(), linked.getFullPathName());
    EXPECT_FALSE(linked.exists()) << "the copy went through the link";

    // Recorded around the copy: "not copied" before it (a host dying during the copy lets the
    // next editor complete it), "copied" as soon as it is made.
    EXPECT_EQ(scratch.recorded, std::vector<bool>({false, true}));

    // Once copied, never again: the user's change stays.
    Scratch::put(destination, "V1 TRI REF Warm Wall.vtsbp", "edited again");
    EXPECT_TRUE(FactoryPresetCopy::copy(true, scratch.folders, scratch.record));
    EXPECT_EQ(destination.getChildFile("V1 TRI REF Warm Wall.vtsbp").loadFileAsString(), "edited again");
    EXPECT_EQ(scratch.recorded.size(), 2u);
}

// A copy that could not be recorded would run again with every editor, each time over the
// user's changes: without a record there is no copy.
TEST(FactoryPresetCopy, CopiesNothingWhenTheFlagCannotBeRecorded)
{
    Scratch scratch;
    Scratch::put(scratch.folders.firstSource, "V1 TRI REF Warm Wall.vtsbp");
    Scratch::put(scratch.folders.destination, "V1 TRI REF Warm Wall.vtsbp", "edited");
    scratch.recordingWorks = false;

    EXPECT_FALSE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    EXPECT_EQ(scratch.folders.destination.getChildFile("V1 TRI REF Warm Wall.vtsbp").loadFileAsString(),
              "edited");

    // Nor the general set into a preset folder not made yet.
    Scratch fresh;
    Scratch::put(fresh.folders.firstSource, "V1 TRI REF Warm Wall.vtsbp");
    Scratch::put(fresh.folders.fallbackSource, "ACTON FUZZ Woolly Bass.vtsbp");
    fresh.recordingWorks = false;
    EXPECT_FALSE(FactoryPresetCopy::copy(false, fresh.folders, fresh.record));
    EXPECT_FALSE(fresh.folders.destination.exists());
}

TEST(FactoryPresetCopy, FallsBackOnlyIntoAMissingFolderAndTriesAgainLater)
{
    Scratch scratch;
    Scratch::put(scratch.folders.fallbackSource, "ACTON FUZZ Woolly Bass.vtsbp");

    // No versioned presets: the general set is copied into the missing folder, but it does not
    // count, so the next editor tries again.
    EXPECT_FALSE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    EXPECT_TRUE(scratch.folders.destination.getChildFile("ACTON FUZZ Woolly Bass.vtsbp").existsAsFile());

    // With the folder there, the fallback is left alone.
    scratch.folders.destination.getChildFile("ACTON FUZZ Woolly Bass.vtsbp").deleteFile();
    EXPECT_FALSE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    EXPECT_FALSE(scratch.folders.destination.getChildFile("ACTON FUZZ Woolly Bass.vtsbp").exists());

    // Nothing installed at all: nothing copied, nothing made.
    Scratch empty;
    EXPECT_FALSE(FactoryPresetCopy::copy(false, empty.folders, empty.record));
    EXPECT_FALSE(empty.folders.destination.exists());
}

// A factory preset that cannot be read (here a link to nothing, which no permission makes
// readable, not even for root) costs only itself: every other missing preset, sub-folders
// included, is copied. The copy is not reported made, so the next editor tries again.
TEST(FactoryPresetCopy, CopiesEveryOtherPresetPastOneThatCannotBeRead)
{
    Scratch scratch;
    const auto& source = scratch.folders.firstSource;
    const auto unreadable = source.getChildFile("V1 TRI REF Lost.vtsbp");
    const juce::StringArray others{"A Tri.vtsbp", "Z Tri.vtsbp", "Leads/A Lead.vtsbp", "Leads/Z Lead.vtsbp",
                                   "Bass/Woolly Bass.vtsbp"};
    for (const auto& path : others)
        Scratch::put(source, path.toRawUTF8());
    ASSERT_TRUE(scratch.root.getChildFile("not installed.vtsbp").createSymbolicLink(unreadable, false));
    ASSERT_FALSE(juce::FileInputStream(unreadable).openedOk());

    EXPECT_FALSE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    EXPECT_EQ(scratch.recorded, std::vector<bool>({false}));
    const auto& destination = scratch.folders.destination;
    for (const auto& path : others)
        EXPECT_EQ(destination.getChildFile(path).loadFileAsString(), juce::String("factory")) << path;
    EXPECT_FALSE(destination.getChildFile(unreadable.getFileName()).exists());
}
