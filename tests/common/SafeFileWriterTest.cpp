#include "SafeFileWriter.h"

#include "FileSizeLimit.h"
#include "FullDevice.h"
#include "WithoutFileRights.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::MemoryBlock pattern(size_t size)
{
    juce::MemoryBlock bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

// What stands at a path (S_IFREG, S_IFIFO, S_IFCHR...), 0 when nothing does.
mode_t kindOf(const juce::File& file)
{
    struct stat info = {};
    return stat(file.getFullPathName().toRawUTF8(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class SafeFileWriterTest : public ::testing::Test
{
protected:
    juce::TemporaryFile folder;
    juce::File target;

    void SetUp() override
    {
        ASSERT_TRUE(folder.getFile().createDirectory());
        target = folder.getFile().getChildFile("saved.bin");
    }

    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::StringArray filesInFolder() const
    {
        juce::StringArray names;
        for (const auto& file : folder.getFile().findChildFiles(juce::File::findFiles, false, "*"))
            names.add(file.getFileName());
        return names;
    }
};
} // namespace

TEST_F(SafeFileWriterTest, ReplacesTheTargetWithExactlyTheBytesAndLeavesNothingElse)
{
    // Below and above the file stream's buffer, and nothing at all.
    for (const size_t size : {size_t{0}, size_t{5000}, size_t{200000}})
    {
        SCOPED_TRACE(static_cast<int>(size));
        ASSERT_TRUE(target.replaceWithText("what was there before"));
        ASSERT_TRUE(SafeFileWriter::writeBytes(target, pattern(size)).wasOk());

        juce::MemoryBlock written;
        ASSERT_TRUE(target.loadFileAsData(written));
        ASSERT_EQ(written.getSize(), size);
        EXPECT_TRUE(size == 0 || written == pattern(size));
        EXPECT_EQ(filesInFolder(), juce::StringArray{"saved.bin"});
    }
}

TEST_F(SafeFileWriterTest, AWriteCutShortFailsAndKeepsTheFileThatWasThere)
{
    // Small writes and the last part of large ones stay in the stream's buffer until it is
    // flushed, where a short write goes unreported; large ones reach the disk at once.
    for (const size_t size : {size_t{5000}, size_t{200000}})
    {
        SCOPED_TRACE(static_cast<int>(size));
        ASSERT_TRUE(target.replaceWithText("the saved settings"));

        juce::Result result = juce::Result::ok();
        tsbtest::withFileSizeLimit(1000, [&] { result = SafeFileWriter::writeBytes(target, pattern(size)); });

        EXPECT_TRUE(result.failed());
        EXPECT_TRUE(result.getErrorMessage().contains(target.getFullPathName()));
        EXPECT_EQ(target.loadFileAsString(), "the saved settings");
        EXPECT_EQ(filesInFolder(), juce::StringArray{"saved.bin"});
    }
}

// A caller that places its own temporary file may hand over one that already holds something.
TEST_F(SafeFileWriterTest, WritingIntoAFileReplacesWhatItHeld)
{
    for (const size_t size : {size_t{0}, size_t{10}, size_t{5000}})
    {
        SCOPED_TRACE(static_cast<int>(size));
        ASSERT_TRUE(target.replaceWithText("an older and longer content than some of the new ones"));
        EXPECT_TRUE(SafeFileWriter::writeAndReadBack(target, pattern(size)));

        juce::MemoryBlock written;
        ASSERT_TRUE(target.loadFileAsData(written));
        ASSERT_EQ(written.getSize(), size);
        EXPECT_TRUE(size == 0 || written == pattern(size));
    }
}

TEST_F(SafeFileWriterTest, RefusesAFolderAndAMissingFolder)
{
    EXPECT_TRUE(SafeFileWriter::writeBytes(folder.getFile(), pattern(10)).failed());
    EXPECT_TRUE(folder.getFile().isDirectory());

    const auto nowhere = folder.getFile().getChildFile("missing").getChildFile("saved.bin");
    const auto result = SafeFileWriter::writeBytes(nowhere, pattern(10));
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.getErrorMessage().contains("does not exist"));
    EXPECT_FALSE(nowhere.getParentDirectory().exists());
}

TEST_F(SafeFileWriterTest, ALinkIsWrittenThroughAndStaysALink)
{
    // As /dev/stdout is, when the output goes to a file: replacing the link itself would take
    // its place in its folder.
    ASSERT_TRUE(target.replaceWithText("what was there before"));
    const auto link = folder.getFile().getChildFile("link.bin");
    ASSERT_EQ(symlink(target.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    ASSERT_TRUE(SafeFileWriter::writeBytes(link, pattern(5000)).wasOk());

    EXPECT_TRUE(link.isSymbolicLink());
    juce::MemoryBlock written;
    ASSERT_TRUE(target.loadFileAsData(written));
    EXPECT_TRUE(written == pattern(5000));
    auto names = filesInFolder();
    names.sort(false);
    EXPECT_EQ(names, juce::StringArray({"link.bin", "saved.bin"}));
}

TEST_F(SafeFileWriterTest, DevicesAndPipesAreWrittenInPlaceAndEveryWriteIsChecked)
{
    // A pipe takes the bytes where they are; its reader end is held open here, without waiting,
    // so that the writer's open does not wait either.
    const auto pipe = folder.getFile().getChildFile("pipe");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const int reader = open(pipe.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto sent = SafeFileWriter::writeBytes(pipe, pattern(5000));
    juce::MemoryBlock received(6000);
    const auto count = read(reader, received.getData(), received.getSize());
    close(reader);
    ASSERT_TRUE(sent.wasOk()) << sent.getErrorMessage();
    ASSERT_EQ(count, 5000);
    received.setSize(5000);
    EXPECT_TRUE(received == pattern(5000));
    EXPECT_EQ(kindOf(pipe), S_IFIFO) << "a file took the pipe's place";

    // A device that takes nothing: the failure is told, and the device is still a device.
    const auto full = tsbtest::fullDevice(folder.getFile());
    if (full == juce::File())
        GTEST_SKIP() << "no device that refuses writes is safe to use here";
    const auto result = SafeFileWriter::writeBytes(full, pattern(10));
    ASSERT_TRUE(result.failed());
    EXPECT_TRUE(result.getErrorMessage().contains("could not write '" + full.getFullPathName() + "'"))
        << result.getErrorMessage();
    EXPECT_EQ(kindOf(full), S_IFCHR) << "a file took the device's place";
}

// A write the system refuses says what the system said, at either step: making the temporary file
// beside the target (in a folder that may not be written, on a disk that fills up) and moving it
// into the target's place (over another user's file in a shared folder, where only a file's owner
// may replace it). The target keeps what it held, and no temporary stays behind.
TEST_F(SafeFileWriterTest, ARefusedWriteGivesTheSystemsReason)
{
    const auto readOnly = folder.getFile().getChildFile("read-only");
    ASSERT_TRUE(readOnly.createDirectory());
    ASSERT_TRUE(readOnly.getChildFile("saved.bin").replaceWithText("kept"));
    ASSERT_EQ(chmod(readOnly.getFullPathName().toRawUTF8(), 0555), 0);

    // Like /tmp, but owned by another user (nobody), as is the file in it: only a user who may
    // change their owners (root) can make it.
    const auto shared = folder.getFile().getChildFile("shared");
    ASSERT_TRUE(shared.createDirectory());
    ASSERT_TRUE(shared.getChildFile("saved.bin").replaceWithText("kept"));
    const bool sharedMade =
        chown(shared.getChildFile("saved.bin").getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
        chown(shared.getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
        chmod(shared.getFullPathName().toRawUTF8(), 01777) == 0;

    const auto plain = folder.getFile().getChildFile("plain");
    ASSERT_TRUE(plain.createDirectory());
    ASSERT_TRUE(plain.getChildFile("saved.bin").replaceWithText("kept"));

    const struct
    {
        const char* what;
        juce::File folder;
        int error;
        rlim_t sizeLimit;
    } cases[] = {
        {"a folder that may not be written", readOnly, EACCES, RLIM_INFINITY},
        {"another user's file in a shared folder", shared, EPERM, RLIM_INFINITY},
        {"a disk that fills up", plain, EFBIG, 1000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.folder == shared && !sharedMade)
            continue; // skipped below
        const auto saved = c.folder.getChildFile("saved.bin");
        juce::Result result = juce::Result::ok();
        tsbtest::withoutFileRights(
            [&]
            {
                // The folder refuses new files exactly when it should.
                ASSERT_EQ(tsbtest::canMakeFilesIn(c.folder), c.folder != readOnly);
                if (c.sizeLimit == RLIM_INFINITY)
                    result = SafeFileWriter::writeBytes(saved, pattern(5000));
                else
                    tsbtest::withFileSizeLimit(
                        c.sizeLimit, [&] { result = SafeFileWriter::writeBytes(saved, pattern(5000)); });
            });
        EXPECT_EQ(result.getErrorMessage(), "could not write '" + saved.getFullPathName() +
                                                "': " + juce::String(std::strerror(c.error)));
        EXPECT_EQ(saved.loadFileAsString(), "kept");
        EXPECT_EQ(c.folder.findChildFiles(juce::File::findFiles, false, "*").size(), 1);
    }
    chmod(readOnly.getFullPathName().toRawUTF8(), 0755);
    if (!sharedMade)
        GTEST_SKIP() << "another user's file in a shared folder: only root can give files to another user";
}

// Files written together change together: when one of them cannot be written (a missing folder,
// a folder in its place, a device that takes nothing), none is, and no temporary stays behind.
TEST_F(SafeFileWriterTest, FilesWrittenTogetherAreAllWrittenOrNoneIs)
{
    const auto second = folder.getFile().getChildFile("second.bin");
    const auto full = tsbtest::fullDevice(folder.getFile());
    ASSERT_TRUE(folder.getFile().getChildFile("a-folder").createDirectory());
    const struct
    {
        const char* what;
        juce::File other;
        const char* says;
    } cases[] = {
        {"a missing folder", folder.getFile().getChildFile("missing/other.bin"), "does not exist"},
        {"a folder", folder.getFile().getChildFile("a-folder"), "it is a folder"},
        {"a device that takes nothing", full, "could not write"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.other == juce::File())
            continue; // no device that refuses writes is safe to use here
        ASSERT_TRUE(target.replaceWithText("kept"));
        ASSERT_TRUE(second.deleteFile());
        for (const bool otherFirst : {false, true})
        {
            std::vector<SafeFileWriter::Content> files{{target, pattern(100)}, {second, pattern(200)}};
            files.insert(otherFirst ? files.begin() : files.end(), {c.other, pattern(10)});
            const auto result = SafeFileWriter::writeAll(files);
            ASSERT_TRUE(result.failed());
            EXPECT_TRUE(result.getErrorMessage().contains(c.says)) << result.getErrorMessage();
            EXPECT_EQ(target.loadFileAsString(), "kept");
            EXPECT_FALSE(second.exists());
            auto names = filesInFolder();
            names.removeString("full");
            EXPECT_EQ(names, juce::StringArray{"saved.bin"});
        }
    }

    ASSERT_TRUE(SafeFileWriter::writeAll({{target, pattern(100)}, {second, pattern(200)}}).wasOk());
    juce::MemoryBlock first;
    juce::MemoryBlock other;
    ASSERT_TRUE(target.loadFileAsData(first));
    ASSERT_TRUE(second.loadFileAsData(other));
    EXPECT_TRUE(first == pattern(100));
    EXPECT_TRUE(other == pattern(200));
}
