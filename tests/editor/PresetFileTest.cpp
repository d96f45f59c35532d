#include "PresetFile.h"

#include "FileSizeLimit.h"
#include "WithoutFileRights.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Velnor::PresetFile;

class PresetFileTest : public ::testing::Test
{
protected:
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();

    PresetFileTest() { folder.createDirectory(); }
    ~PresetFileTest() override
    {
        folder.setReadOnly(false, true);
        folder.deleteRecursively();
    }

    static juce::XmlElement document(const juce::String& text)
    {
        juce::XmlElement root("velnorPatch");
        root.createNewChildElement("DeviceName")->addTextElement(text);
        return root;
    }

    static juce::String deviceName(const juce::XmlElement* root)
    {
        return root != nullptr ? root->getChildElementAllSubText("DeviceName", {}) : juce::String("(none)");
    }
};

TEST_F(PresetFileTest, WrittenDocumentReadsBackWholeAndLeavesNoOtherFile)
{
    const auto target = folder.getChildFile("Sub/Deeper/Warm Wall.vtsbp");

    ASSERT_TRUE(PresetFile::write(document("first"), target).wasOk());
    ASSERT_TRUE(PresetFile::write(document("second"), target).wasOk());

    EXPECT_EQ(deviceName(PresetFile::read(target).get()), "second");
    // Nothing beside the preset, not even a hidden temporary.
    EXPECT_EQ(target.getParentDirectory().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

// A preset that is a link (a player who keeps a preset elsewhere and links it into the folder)
// stays a link: the file it names takes the new values.
TEST_F(PresetFileTest, SavingOverALinkedPresetWritesTheFileItNames)
{
    const auto kept = folder.getChildFile("Elsewhere/Gig.vtsbp");
    ASSERT_TRUE(PresetFile::write(document("first"), kept).wasOk());
    const auto link = folder.getChildFile("Presets/Gig.vtsbp");
    ASSERT_TRUE(link.getParentDirectory().createDirectory());
    ASSERT_EQ(::symlink(kept.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    ASSERT_TRUE(PresetFile::write(document("second"), link).wasOk());

    EXPECT_TRUE(link.isSymbolicLink());
    EXPECT_EQ(deviceName(PresetFile::read(kept).get()), "second");
}

// A folder that may not be written: the message gives the system's reason, which the editor's
// alert shows. (Root, as the tests run in CI, writes there unless it gives up its rights to.)
TEST_F(PresetFileTest, FailedWriteReportsWhyAndKeepsTheOldFile)
{
    const auto target = folder.getChildFile("Keep.vtsbp");
    ASSERT_TRUE(PresetFile::write(document("old"), target).wasOk());
    ASSERT_EQ(chmod(folder.getFullPathName().toRawUTF8(), 0555), 0);

    juce::Result result = juce::Result::ok();
    tsbtest::withoutFileRights(
        [&]
        {
            ASSERT_FALSE(tsbtest::canMakeFilesIn(folder));
            result = PresetFile::write(document("new"), target);
        });

    EXPECT_TRUE(result.failed());
    EXPECT_EQ(result.getErrorMessage(),
              "could not write '" + target.getFullPathName() + "': " + juce::String(std::strerror(EACCES)));
    EXPECT_EQ(deviceName(PresetFile::read(target).get()), "old");
}

// A disk that fills up half-way through the write.
TEST_F(PresetFileTest, WriteCutShortByAFullDiskKeepsTheOldFile)
{
    const auto target = folder.getChildFile("Keep.vtsbp");
    ASSERT_TRUE(PresetFile::write(document("old"), target).wasOk());
    const auto oldText = target.loadFileAsString();

    juce::Result result = juce::Result::ok();
    tsbtest::withFileSizeLimit(
        64, [&] { result = PresetFile::write(document(juce::String::repeatedString("new", 100)), target); });

    EXPECT_TRUE(result.failed());
    EXPECT_EQ(target.loadFileAsString(), oldText);
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

TEST_F(PresetFileTest, WritingOverAFolderOrIntoAnUncreatableFolderFails)
{
    folder.getChildFile("Taken.vtsbp").createDirectory();
    folder.getChildFile("plain").replaceWithText("a file where a folder should be");

    EXPECT_TRUE(PresetFile::write(document("x"), folder.getChildFile("Taken.vtsbp")).failed());
    EXPECT_TRUE(PresetFile::write(document("x"), folder.getChildFile("plain/Inside.vtsbp")).failed());
}

// A save cut off by a crash leaves its temporary beside the preset. Its leading dot hides it only
// where the system hides dot files (Windows does not), so it is known by its name.
TEST_F(PresetFileTest, TheWritersTemporariesAreKnownByName)
{
    for (const char* name : {"Warm Wall.vtsbp", "Fuzz 2.vtsbp", "My_temp1.vtsbp", "Init.vtsbp"})
    {
        const auto target = folder.getChildFile(name);
        EXPECT_FALSE(PresetFile::isTemporary(target)) << name;

        // The writer's choices while earlier temporaries are still there.
        for (int i = 0; i < 3; ++i)
        {
            const auto temporary = PresetFile::temporaryFor(target);
            EXPECT_TRUE(PresetFile::isTemporary(temporary)) << temporary.getFileName();
            EXPECT_EQ(temporary.getParentDirectory(), folder);
            EXPECT_EQ(temporary.getFileExtension(), ".vtsbp");
            ASSERT_TRUE(temporary.create());
        }
    }

    const struct
    {
        const char* name;
        bool temporary;
    } names[] = {{".Lead_tempdeadbeef_2.vtsbp", true},
                 {".Lead_temp1a2.vtsbp", true},
                 {"Lead_tempdeadbeef.vtsbp", false},
                 {".Lead_tempxyz.vtsbp", false},
                 {".Lead.vtsbp", false},
                 {"Temple.vtsbp", false}};
    for (const auto& n : names)
        EXPECT_EQ(PresetFile::isTemporary(folder.getChildFile(n.name)), n.temporary) << n.name;
}

TEST_F(PresetFileTest, ReadRefusesWhatIsNotOneCompleteDocument)
{
    const auto complete = folder.getChildFile("complete.vtsbp");
    ASSERT_TRUE(PresetFile::write(document("whole"), complete).wasOk());
    const auto text = complete.loadFileAsString();

    // The files' bytes: one is no text at all (not UTF-8).
    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"not xml", "this is not a preset"},
        {"cut off in an element", text.substring(0, text.indexOf("</DeviceName>") + 2).toStdString()},
        {"cut off after a closing tag", text.substring(0, text.lastIndexOf("</")).toStdString()},
        {"binary", std::string("\x01\x02\x03\xff", 4)},
    };

    for (const auto& c : cases)
    {
        const auto file = folder.getChildFile(juce::String(c.name) + ".vtsbp");
        ASSERT_TRUE(file.create().wasOk());
        ASSERT_TRUE(file.appendData(c.content.data(), c.content.size()));
        ASSERT_EQ(file.getSize(), static_cast<juce::int64>(c.content.size()));
        EXPECT_EQ(PresetFile::read(file), nullptr) << c.name;
    }

    EXPECT_EQ(PresetFile::read(folder.getChildFile("missing.vtsbp")), nullptr);
    EXPECT_EQ(PresetFile::read(folder), nullptr);
    EXPECT_EQ(deviceName(PresetFile::read(complete).get()), "whole");
}

TEST_F(PresetFileTest, ReadRefusesUnreadableAndOversizedFiles)
{
    const auto locked = folder.getChildFile("locked.vtsbp");
    ASSERT_TRUE(PresetFile::write(document("secret"), locked).wasOk());
    ASSERT_EQ(chmod(locked.getFullPathName().toRawUTF8(), 0), 0);

    if (access(locked.getFullPathName().toRawUTF8(), R_OK) != 0)
    {
        EXPECT_EQ(PresetFile::read(locked), nullptr);
    }

    const auto huge = folder.getChildFile("huge.vtsbp");
    {
        juce::FileOutputStream out(huge);
        out << "<velnorPatch><DeviceName>";
        const juce::String filler(juce::String::repeatedString("x", 4096));
        while (out.getPosition() <= PresetFile::maximumSize)
            out << filler;
        out << "</DeviceName></velnorPatch>";
    }

    EXPECT_EQ(PresetFile::read(huge), nullptr);

    // A pipe among the presets, which nothing writes into, is passed over without waiting on it.
    const auto pipe = folder.getChildFile("pipe.vtsbp");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_EQ(PresetFile::read(pipe), nullptr);
}
} // namespace
