#include "SafeFileWriter.h"

#include "FileSizeLimit.h"
#include "FullDevice.h"

#include <gtest/gtest.h>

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
