#include "SafeFileWriter.h"

#include "FileSizeLimit.h"
#include "FullDevice.h"
#include "OtherFileSystem.h"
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

    // A new file is made as any program makes one: others may read it, as the umask allows.
    ASSERT_TRUE(target.deleteFile());
    const auto usersMask = umask(022);
    const auto result = SafeFileWriter::writeBytes(target, pattern(10));
    umask(usersMask);
    ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
    struct stat info = {};
    ASSERT_EQ(stat(target.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A replaced file keeps who may read and run it: a session kept private stays private, whatever
// the umask, and a write through a link keeps the permissions of the file it names.
TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsPermissions)
{
    const auto mode = [](const juce::File& file)
    {
        struct stat info = {};
        return stat(file.getFullPathName().toRawUTF8(), &info) == 0 ? info.st_mode & 07777 : mode_t{07777};
    };
    const auto link = folder.getFile().getChildFile("link.bin");
    ASSERT_EQ(symlink("saved.bin", link.getFullPathName().toRawUTF8()), 0);

    const auto usersMask = umask(022);
    for (const mode_t kept : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0755}})
        for (const auto& written : {target, link})
        {
            SCOPED_TRACE(juce::String::toHexString(static_cast<int>(kept)) + " " + written.getFileName());
            ASSERT_TRUE(target.replaceWithText("before"));
            ASSERT_EQ(chmod(target.getFullPathName().toRawUTF8(), kept), 0);
            const auto result = SafeFileWriter::writeBytes(written, pattern(10));
            EXPECT_TRUE(result.wasOk()) << result.getErrorMessage();
            EXPECT_EQ(mode(target), kept);
            EXPECT_TRUE(link.isSymbolicLink());
        }
    umask(usersMask);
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

    // A file where a folder should be, at any depth, is named as what it is.
    const auto plain = folder.getFile().getChildFile("plain");
    ASSERT_TRUE(plain.replaceWithText("a file"));
    for (const auto& inside : {plain.getChildFile("saved.bin"), plain.getChildFile("deeper/saved.bin")})
    {
        SCOPED_TRACE(inside.getFullPathName());
        EXPECT_EQ(SafeFileWriter::writeBytes(inside, pattern(10)).getErrorMessage(),
                  "cannot write '" + inside.getFullPathName() + "': '" + plain.getFullPathName() +
                      "' is not a folder");
        EXPECT_EQ(plain.loadFileAsString(), "a file");
    }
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

    // The new content is made beside the file the link names, so that it can move into place there
    // when that lies on another file system.
    const tsbtest::OtherFileSystem other(folder.getFile());
    if (other.folder() == juce::File())
        GTEST_SKIP() << "no file system other than the test folder's to link to (tried /dev/shm, "
                        "/run/user, /tmp and /var/tmp)";
    const auto away = other.folder().getChildFile("away.bin");
    ASSERT_TRUE(away.replaceWithText("what was there before"));
    const auto farLink = folder.getFile().getChildFile("far.bin");
    ASSERT_EQ(symlink(away.getFullPathName().toRawUTF8(), farLink.getFullPathName().toRawUTF8()), 0);
    const auto result = SafeFileWriter::writeBytes(farLink, pattern(5000));
    ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
    EXPECT_TRUE(farLink.isSymbolicLink());
    juce::MemoryBlock writtenAway;
    ASSERT_TRUE(away.loadFileAsData(writtenAway));
    EXPECT_TRUE(writtenAway == pattern(5000));
    EXPECT_EQ(other.folder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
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

// A write the system refuses says what the system said: when it is refused the temporary file
// beside the target (in a folder that may not be written, on a disk that fills up), and, before
// anything is made, when the target is a file the user may not write (their own write-protected
// file, or another user's) or may not replace (another user's file in a shared folder with the
// sticky bit, as /tmp, where only a file's owner may replace it, though anyone may write it): the
// rename would replace that file, which only the folder's permissions govern. The target keeps
// what it held, and no temporary stays behind.
TEST_F(SafeFileWriterTest, ARefusedWriteGivesTheSystemsReason)
{
    const auto readOnly = folder.getFile().getChildFile("read-only");
    ASSERT_TRUE(readOnly.createDirectory());
    ASSERT_TRUE(readOnly.getChildFile("saved.bin").replaceWithText("kept"));
    ASSERT_EQ(chmod(readOnly.getFullPathName().toRawUTF8(), 0555), 0);

    const auto makeFolderWith = [this](const char* name, mode_t mode)
    {
        const auto made = folder.getFile().getChildFile(name);
        EXPECT_TRUE(made.createDirectory());
        EXPECT_TRUE(made.getChildFile("saved.bin").replaceWithText("kept"));
        EXPECT_EQ(chmod(made.getChildFile("saved.bin").getFullPathName().toRawUTF8(), mode), 0);
        return made;
    };
    const auto plain = makeFolderWith("plain", 0644);
    const auto own = makeFolderWith("own", 0444);
    // Another user's (nobody's) files: only a user who may change their owners (root) can make them.
    const auto theirs = makeFolderWith("theirs", 0444);
    // Like /tmp, but owned by another user as well, as is the file in it, which anyone may write.
    const auto shared = makeFolderWith("shared", 0666);
    const bool othersMade =
        chown(theirs.getChildFile("saved.bin").getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
        chown(shared.getChildFile("saved.bin").getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
        chown(shared.getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
        chmod(shared.getFullPathName().toRawUTF8(), 01777) == 0;

    const struct
    {
        const char* what;
        juce::File folder;
        int error;
        const char* more;
        rlim_t sizeLimit;
    } cases[] = {
        {"a folder that may not be written", readOnly, EACCES, "", RLIM_INFINITY},
        {"a disk that fills up", plain, EFBIG, "", 1000},
        {"a write-protected file of one's own", own, EACCES, "", RLIM_INFINITY},
        {"another user's write-protected file", theirs, EACCES, "", RLIM_INFINITY},
        {"another user's file in a shared folder", shared, EPERM,
         " (the file is another user's, in a folder that lets only a file's owner replace it)",
         RLIM_INFINITY},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if ((c.folder == shared || c.folder == theirs) && !othersMade)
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
                                                "': " + juce::String(std::strerror(c.error)) + c.more);
        EXPECT_EQ(saved.loadFileAsString(), "kept");
        EXPECT_EQ(c.folder.findChildFiles(juce::File::findFiles, false, "*").size(), 1);
    }
    chmod(readOnly.getFullPathName().toRawUTF8(), 0755);
    if (!othersMade)
        GTEST_SKIP() << "another user's files: only root can give files to another user";
}

// Files written together change together: when one of them cannot be written (a missing folder,
// a folder in its place, a device that takes nothing, a file the user may not write or replace),
// none is, and no temporary stays behind.
TEST_F(SafeFileWriterTest, FilesWrittenTogetherAreAllWrittenOrNoneIs)
{
    const auto second = folder.getFile().getChildFile("second.bin");
    const auto full = tsbtest::fullDevice(folder.getFile());
    ASSERT_TRUE(folder.getFile().getChildFile("a-folder").createDirectory());
    const auto protectedFile = folder.getFile().getChildFile("protected.bin");
    ASSERT_TRUE(protectedFile.replaceWithText("protected"));
    ASSERT_EQ(chmod(protectedFile.getFullPathName().toRawUTF8(), 0444), 0);
    // Another user's file that anyone may write, in a folder like /tmp of another user's (root only).
    const auto shared = folder.getFile().getChildFile("shared");
    const auto theirs = shared.getChildFile("theirs.bin");
    ASSERT_TRUE(shared.createDirectory());
    ASSERT_TRUE(theirs.replaceWithText("theirs"));
    const bool sharedMade = chmod(theirs.getFullPathName().toRawUTF8(), 0666) == 0 &&
                            chown(theirs.getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
                            chown(shared.getFullPathName().toRawUTF8(), 65534, 65534) == 0 &&
                            chmod(shared.getFullPathName().toRawUTF8(), 01777) == 0;
    const struct
    {
        const char* what;
        juce::File other;
        const char* says;
    } cases[] = {
        {"a missing folder", folder.getFile().getChildFile("missing/other.bin"), "does not exist"},
        {"a folder", folder.getFile().getChildFile("a-folder"), "it is a folder"},
        {"a device that takes nothing", full, "could not write"},
        {"a write-protected file", protectedFile, "Permission denied"},
        {"another user's file in a shared folder", sharedMade ? theirs : juce::File(),
         "Operation not permitted"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.other == juce::File())
            continue; // no device that refuses writes is safe to use here, or no other user's file
        // (What a device holds is not read: /dev/full gives zeros without end.)
        const bool kept = c.other == protectedFile || c.other == theirs;
        const auto before = kept ? c.other.loadFileAsString() : juce::String();
        ASSERT_TRUE(target.replaceWithText("kept"));
        ASSERT_TRUE(second.deleteFile());
        for (const bool otherFirst : {false, true})
        {
            std::vector<SafeFileWriter::Content> files{{target, pattern(100)}, {second, pattern(200)}};
            files.insert(otherFirst ? files.begin() : files.end(), {c.other, pattern(10)});
            juce::Result result = juce::Result::ok();
            // Held to the permissions of the files, as any user is.
            tsbtest::withoutFileRights([&] { result = SafeFileWriter::writeAll(files); });
            ASSERT_TRUE(result.failed());
            EXPECT_TRUE(result.getErrorMessage().contains(c.says)) << result.getErrorMessage();
            EXPECT_EQ(target.loadFileAsString(), "kept");
            EXPECT_FALSE(second.exists());
            if (kept)
            {
                EXPECT_EQ(c.other.loadFileAsString(), before);
            }
            auto names = filesInFolder();
            names.removeString("full");
            names.removeString("protected.bin");
            EXPECT_EQ(names, juce::StringArray{"saved.bin"});
            EXPECT_EQ(shared.getNumberOfChildFiles(juce::File::findFiles), 1);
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
