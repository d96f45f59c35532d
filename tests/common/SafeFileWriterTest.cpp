#include "SafeFileWriter.h"

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock pattern(size_t size)
{
    juce::MemoryBlock bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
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
