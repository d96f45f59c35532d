/*
 * Checks how PresetFolder::buildPresetMenu turns a folder of preset files into a popup menu. Each
 * test builds a small tree under its own temporary folder with add(), runs the scan, then compares
 * the menu as flattened by outline() and the file list as paths relative to the folder. Item ids
 * come from a counter that the scan advances, so the tests also pin the rule that ids follow menu
 * order. They cover sort order, filtering of hidden, foreign and temporary files, non-recursive
 * scans, a missing folder and symbolic links.
 */
#include "PresetFolder.h"

#include "PresetFile.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using Velnor::PresetFile;
using Velnor::List::PresetFolder;

// A preset folder of its own under the test's temporary home.
class PresetFolderTest : public ::testing::Test
{
protected:
    // Declared before folder, because members are initialised in declaration order and folder is
    // taken from it.
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();

    PresetFolderTest() { folder.createDirectory(); }
    ~PresetFolderTest() override { folder.deleteRecursively(); }

    // Writes a minimal preset root element, creating any parent folders first.
    juce::File add(const juce::String& relativePath)
    {
        auto file = folder.getChildFile(relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText("<velnorPatch/>");
        return file;
    }

    struct Scan
    {
        juce::PopupMenu menu;
        juce::Array<juce::File> files;
        // Starts at 0 and is advanced for each item, so in these tests the first item gets id 1.
        int counter = 0;
    };

    Scan scan(bool includeSubfolders = true) const
    {
        Scan result;
        PresetFolder::buildPresetMenu(result.menu, folder, result.counter, "*.vtsbp", result.files,
                                      includeSubfolders);
        return result;
    }

    // The menu as text: one line per entry, "[name]" for a submenu, "id name" for an item,
    // indented by level.
    static juce::StringArray outline(const juce::PopupMenu& menu, const juce::String& indent = {})
    {
        juce::StringArray lines;

        // The iterator walks one level only; the recursion below adds two spaces of indent for
        // each submenu level.
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            const auto& item = it.getItem();

            if (item.subMenu != nullptr)
            {
                lines.add(indent + "[" + item.text + "]");
                lines.addArray(outline(*item.subMenu, indent + "  "));
            }
            else
            {
                lines.add(indent + juce::String(item.itemID) + " " + item.text);
            }
        }

        return lines;
    }

    juce::StringArray relativeNames(const juce::Array<juce::File>& files) const
    {
        juce::StringArray names;

        for (const auto& file : files)
            names.add(file.getRelativePathFrom(folder));

        return names;
    }
};

TEST_F(PresetFolderTest, SubfoldersComeFirstAsSubmenusAndIdsFollowMenuOrder)
{
    add("B.vtsbp");
    add("a.vtsbp");
    add("Z/c.vtsbp");
    add("Z/Deeper/d.vtsbp");
    add("m/e.vtsbp");

    const auto result = scan();

    // Subfolders come before files at each level and sort without regard to case, so m precedes Z.
    // Ids run 1 to 5 in menu order, so files[id - 1] is the item with that id.
    EXPECT_EQ(outline(result.menu),
              juce::StringArray({"[m]", "  1 e", "[Z]", "  [Deeper]", "    2 d", "  3 c", "4 a", "5 B"}));
    EXPECT_EQ(relativeNames(result.files),
              juce::StringArray({"m/e.vtsbp", "Z/Deeper/d.vtsbp", "Z/c.vtsbp", "a.vtsbp", "B.vtsbp"}));
    EXPECT_EQ(result.counter, 5);
}

TEST_F(PresetFolderTest, NamesSortNaturallyAndWithoutRegardToCase)
{
    for (const auto* name : {"Fuzz 10.vtsbp", "fuzz 2.vtsbp", "Fuzz 1.vtsbp", "alpha.vtsbp", "Beta.vtsbp",
                             "V1 TRI REF Warm Wall.vtsbp", "V10.vtsbp", "V9.vtsbp"})
        add(name);

    // Digit runs compare as numbers: Fuzz 1, fuzz 2, Fuzz 10, and V9 before V10.
    EXPECT_EQ(outline(scan().menu),
              juce::StringArray({"1 alpha", "2 Beta", "3 Fuzz 1", "4 fuzz 2", "5 Fuzz 10",
                                 "6 V1 TRI REF Warm Wall", "7 V9", "8 V10"}));
}

TEST_F(PresetFolderTest, OnlyVisiblePresetFilesAreListed)
{
    add("kept.vtsbp");
    add(".hidden.vtsbp");
    add("notes.txt");
    add("preset.vtsbp.bak");
    add(".hiddenfolder/inside.vtsbp");
    folder.getChildFile("folder.vtsbp").createDirectory();

    const auto result = scan();

    // The folder named like a preset is a (disabled, empty) submenu, not an item.
    EXPECT_EQ(outline(result.menu), juce::StringArray({"[folder.vtsbp]", "1 kept"}));
    EXPECT_EQ(relativeNames(result.files), juce::StringArray({"kept.vtsbp"}));
}

// The temporaries a crashed save leaves behind, which a leading dot does not hide everywhere.
TEST_F(PresetFolderTest, TemporariesOfACrashedSaveAreNotListed)
{
    const auto lead = add("Lead.vtsbp");
    const auto deep = add("Sub/Deep.vtsbp");
    // Each temporary lands beside its preset, including the one in Sub.
    PresetFile::temporaryFor(lead).replaceWithText("<velnorPatch/>");
    PresetFile::temporaryFor(deep).replaceWithText("<velnorPatch/>");

    // Only the two real presets remain, and the subfolder's comes first.
    EXPECT_EQ(relativeNames(scan().files), juce::StringArray({"Sub/Deep.vtsbp", "Lead.vtsbp"}));
}

TEST_F(PresetFolderTest, WithoutSubfoldersOnlyTheFolderItselfIsRead)
{
    add("top.vtsbp");
    add("Sub/below.vtsbp");

    // The Sub folder is neither scanned nor shown as a submenu.
    EXPECT_EQ(outline(scan(false).menu), juce::StringArray({"1 top"}));
}

TEST_F(PresetFolderTest, MissingFolderGivesAnEmptyMenu)
{
    folder.deleteRecursively();
    const auto result = scan();

    EXPECT_EQ(result.menu.getNumItems(), 0);
    EXPECT_TRUE(result.files.isEmpty());
    EXPECT_EQ(result.counter, 0);
}

TEST_F(PresetFolderTest, LinkedFoldersAreFollowedButALinkBackUpTheTreeIsNotEntered)
{
    add("Shared/s.vtsbp");
    add("Mine/m.vtsbp");
    ASSERT_EQ(symlink(folder.getChildFile("Shared").getFullPathName().toRawUTF8(),
                      folder.getChildFile("Mine/Linked").getFullPathName().toRawUTF8()),
              0);
    // Loop points back at the root. The expected outline has no [Loop] entry, and s appears twice
    // under two paths, with ids 1 and 3.
    ASSERT_EQ(symlink(folder.getFullPathName().toRawUTF8(),
                      folder.getChildFile("Mine/Loop").getFullPathName().toRawUTF8()),
              0);

    EXPECT_EQ(outline(scan().menu),
              juce::StringArray({"[Mine]", "  [Linked]", "    1 s", "  2 m", "[Shared]", "  3 s"}));
}
} // namespace
