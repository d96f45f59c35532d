#include "EditorSettingsFile.h"

#include <gtest/gtest.h>

namespace
{
EditorSettings parsed(const char* text)
{
    const auto document = juce::parseXML(juce::String(text));
    return EditorSettingsFile::parse(document.get());
}

juce::File scratchFolder()
{
    auto folder = juce::File::createTempFile("settings");
    folder.createDirectory();
    return folder;
}
} // namespace

TEST(EditorSettingsFile, ReadsWhatItFindsAndDefaultsTheRest)
{
    struct Case
    {
        const char* text;
        EditorSettings expected;
    };
    const Case cases[] = {
        {"<velnorPluginProperty><PluginProperties defaultWidth=\"375\" defaultHeight=\"460\"/>"
         "<PresetProperties v100Copied=\"true\"/></velnorPluginProperty>",
         {375, 460, true}},
        // Any root tag; the first child of each name; other children ignored.
        {"<other><Junk/><PluginProperties defaultWidth=\"795\" defaultHeight=\"975\"/>"
         "<PluginProperties defaultWidth=\"1\" defaultHeight=\"1\"/></other>",
         {795, 975, false}},
        {"<velnorPluginProperty><PresetProperties v100Copied=\"1\"/></velnorPluginProperty>",
         {530, 650, true}},
        {"<velnorPluginProperty><PresetProperties v100Copied=\"no\"/></velnorPluginProperty>",
         {530, 650, false}},
        {"<velnorPluginProperty><PluginProperties defaultHeight=\"700\"/></velnorPluginProperty>",
         {530, 700, false}},
        // A size that is no number reads as 0, as the framework reads integers.
        {"<velnorPluginProperty><PluginProperties defaultWidth=\"wide\"/></velnorPluginProperty>",
         {0, 650, false}},
        {"<velnorPluginProperty/>", {530, 650, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), c.expected) << c.text;
    EXPECT_EQ(EditorSettingsFile::parse(nullptr), EditorSettings{});
}

TEST(EditorSettingsFile, WritesTheDocumentTheEditorReadsBack)
{
    const auto document = EditorSettingsFile::format({375, 460, true});
    EXPECT_EQ(document->toString(juce::XmlElement::TextFormat().withoutHeader().singleLine()),
              "<velnorPluginProperty><PluginProperties defaultWidth=\"375\" defaultHeight=\"460\"/>"
              "<PresetProperties v100Copied=\"true\"/></velnorPluginProperty>");

    const auto folder = scratchFolder();
    // The folders are made as needed.
    const auto file = folder.getChildFile("Velnor/Settings/TrivaneSkyBiscuit.setting");
    for (const EditorSettings settings : {EditorSettings{530, 650, false}, EditorSettings{1060, 1300, true}})
    {
        ASSERT_TRUE(EditorSettingsFile::write(file, settings));
        EXPECT_EQ(EditorSettingsFile::read(file), settings);
    }
    // Nothing is left beside the file: it was written elsewhere and renamed into place.
    EXPECT_EQ(file.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    folder.deleteRecursively();
}

TEST(EditorSettingsFile, AFailedWriteKeepsTheOldFileAndAnUnreadableOneGivesTheDefaults)
{
    const auto folder = scratchFolder();
    const auto file = folder.getChildFile("TrivaneSkyBiscuit.setting");
    ASSERT_TRUE(EditorSettingsFile::write(file, {375, 460, true}));

    // A folder where the file's folder should be: nothing can be written, nothing is lost.
    const auto blocked = folder.getChildFile("blocked");
    ASSERT_TRUE(blocked.replaceWithText("a file, not a folder"));
    EXPECT_FALSE(EditorSettingsFile::write(blocked.getChildFile("TrivaneSkyBiscuit.setting"), {}));

    // A read-only folder: the write fails and the old file is untouched.
    ASSERT_TRUE(folder.setReadOnly(true));
    if (!folder.hasWriteAccess())
    {
        EXPECT_FALSE(EditorSettingsFile::write(file, {1060, 1300, false}));
        EXPECT_EQ(EditorSettingsFile::read(file), (EditorSettings{375, 460, true}));
    }
    folder.setReadOnly(false);

    for (const char* text : {"", "not xml at all", "<velnorPluginProperty><PluginProperties defaultWidth="})
    {
        ASSERT_TRUE(file.replaceWithText(text));
        EXPECT_EQ(EditorSettingsFile::read(file), EditorSettings{}) << text;
    }
    EXPECT_EQ(EditorSettingsFile::read(folder.getChildFile("missing.setting")), EditorSettings{});
    folder.deleteRecursively();
}

TEST(EditorSettingsFile, AHostileFileGivesTheDefaultsInsteadOfTakingTheHostDown)
{
    const auto folder = scratchFolder();
    const auto file = folder.getChildFile("TrivaneSkyBiscuit.setting");

    // Nested far deeper than the framework's recursive parser survives: the editor opens at its
    // defaults instead of overflowing the stack of the host that opened it.
    juce::String nested("<velnorPluginProperty><PluginProperties defaultWidth=\"795\"/>");
    nested += juce::String::repeatedString("<a>", 300000) + juce::String::repeatedString("</a>", 300000);
    nested += "</velnorPluginProperty>";
    ASSERT_TRUE(file.replaceWithText(nested));
    EXPECT_EQ(EditorSettingsFile::read(file), EditorSettings{});

    // Far larger than any settings file: not read into memory at all.
    {
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        out.setPosition(0);
        out.truncate();
        out << "<velnorPluginProperty><PluginProperties defaultWidth=\"795\"/>";
        out << juce::String::repeatedString(" ", 2 << 20) << "</velnorPluginProperty>";
    }
    EXPECT_EQ(EditorSettingsFile::read(file), EditorSettings{});
    folder.deleteRecursively();
}
