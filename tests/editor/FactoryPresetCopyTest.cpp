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

    static void put(const juce::File& folder, const char* name, const char* text = "factory")
    {
        folder.createDirectory();
        folder.getChildFile(name).replaceWithText(text);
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
    Scratch::put(scratch.folders.firstSource, "V1 TRI REF Warm Wall.vtsbp");
    Scratch::put(scratch.folders.firstSource.getChildFile("Leads"), "J CREATOR Psych Lead.vtsbp");
    Scratch::put(scratch.folders.destination, "My Own.vtsbp", "mine");
    Scratch::put(scratch.folders.destination, "V1 TRI REF Warm Wall.vtsbp", "edited");

    EXPECT_TRUE(FactoryPresetCopy::copy(false, scratch.folders, scratch.record));
    const auto& destination = scratch.folders.destination;
    EXPECT_TRUE(destination.getChildFile("Leads/J CREATOR Psych Lead.vtsbp").existsAsFile())
        << "sub-folders too";
    EXPECT_EQ(destination.getChildFile("My Own.vtsbp").loadFileAsString(), "mine");
    EXPECT_EQ(destination.getChildFile("V1 TRI REF Warm Wall.vtsbp").loadFileAsString(), "edited")
        << "a file of the same name is kept";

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
