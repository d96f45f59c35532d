#include "RegularFileReader.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
class RegularFileReaderTest : public ::testing::Test
{
protected:
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();

    void SetUp() override { ASSERT_TRUE(folder.createDirectory().wasOk()); }
    void TearDown() override { folder.deleteRecursively(); }

    juce::File fileOfSize(const char* name, juce::int64 size) const
    {
        const auto file = folder.getChildFile(name);
        juce::MemoryBlock bytes(static_cast<size_t>(size));
        for (size_t i = 0; i < bytes.getSize(); ++i)
            bytes[i] = static_cast<char>('a' + i % 26);
        // (The framework removes a file it is to fill with nothing.)
        EXPECT_TRUE(size == 0 ? file.create().wasOk()
                              : file.replaceWithData(bytes.getData(), bytes.getSize()));
        return file;
    }
};
} // namespace

TEST_F(RegularFileReaderTest, ReadsRegularFilesUpToTheLimitWhole)
{
    const auto small = fileOfSize("small.vtsbp", 300);
    const auto link = folder.getChildFile("link.vtsbp");
    ASSERT_EQ(symlink(small.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);

    const struct
    {
        const char* what;
        juce::File file;
        size_t size;
    } cases[] = {
        {"a preset", small, 300},
        {"a link to one", link, 300},
        {"an empty file", fileOfSize("empty", 0), 0},
        {"a file of exactly the limit", fileOfSize("limit", RegularFileReader::smallFileLimit),
         static_cast<size_t>(RegularFileReader::smallFileLimit)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        juce::MemoryBlock bytes;
        const auto result = RegularFileReader::readSmallFile(c.file, bytes);
        ASSERT_TRUE(result.wasOk()) << result.getErrorMessage();
        juce::MemoryBlock expected;
        ASSERT_TRUE(c.file.loadFileAsData(expected));
        EXPECT_EQ(bytes.getSize(), c.size);
        EXPECT_TRUE(c.size == 0 || bytes == expected);
        EXPECT_TRUE(RegularFileReader::check(c.file).wasOk());
    }
}

TEST_F(RegularFileReaderTest, RefusesWhatIsNoSmallRegularFileWithoutReadingIt)
{
    // A device may never end and a pipe with no writer never opens: both are refused at once, by
    // what they are, and nothing is read from them.
    const auto pipe = folder.getChildFile("pipe.vtsbp");
    ASSERT_EQ(mkfifo(pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto deviceLink = folder.getChildFile("zero.vtsbp");
    ASSERT_EQ(symlink("/dev/zero", deviceLink.getFullPathName().toRawUTF8()), 0);

    const struct
    {
        const char* what;
        juce::File file;
        const char* message;
        bool regular; // what check() says
    } cases[] = {
        {"a device", juce::File("/dev/zero"), "is not a regular file", false},
        {"a link to a device", deviceLink, "is not a regular file", false},
        {"a pipe", pipe, "is not a regular file", false},
        {"a folder", folder, "is a folder", false},
        {"a missing file", folder.getChildFile("missing.state"), "does not exist", false},
        {"a file below a file", fileOfSize("plain", 10).getChildFile("inside"), "does not exist", false},
        {"one byte over the limit", fileOfSize("large", RegularFileReader::smallFileLimit + 1),
         "is larger than 1 MB", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        juce::MemoryBlock bytes;
        const auto result = RegularFileReader::readSmallFile(c.file, bytes);
        ASSERT_TRUE(result.failed());
        EXPECT_TRUE(result.getErrorMessage().contains(c.message)) << result.getErrorMessage();
        EXPECT_TRUE(result.getErrorMessage().contains("'" + c.file.getFullPathName() + "'"))
            << result.getErrorMessage();
        EXPECT_EQ(result.getErrorMessage().indexOfChar('\n'), -1);
        EXPECT_EQ(RegularFileReader::check(c.file).wasOk(), c.regular);
    }
}

// The size a file has when it is opened bounds nothing once reading has begun: a file that grows
// meanwhile must still be cut off at the limit. The kernel's own files show it without a race: a
// process's environment is a regular file that says it is empty and holds what the process was
// started with, here more than the limit.
TEST_F(RegularFileReaderTest, RefusesAFileThatHoldsMoreThanItsSizeSaid)
{
    std::vector<std::string> environment;
    for (int i = 0; i < 10; ++i)
        environment.push_back("TSB_FILLER_" + std::to_string(i) + "=" + std::string(120000, 'x'));
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string sleepProgram = "/bin/sleep";
    std::string seconds = "600";
    char* argv[] = {sleepProgram.data(), seconds.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv, envp.data()), 0);
    const juce::File file("/proc/" + juce::String(child) + "/environ");
    // The kernel lets the spawning process go on a moment before it has set the new program's
    // environment out.
    EXPECT_TRUE(
        tsbtest::waitUntil("the new program's environment in place",
                           [&] { return std::ifstream(file.getFullPathName().toStdString()).get() != EOF; }));
    struct stat info = {};
    const bool looksEmpty = ::stat(file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG(info.st_mode) &&
                            info.st_size <= RegularFileReader::smallFileLimit;
    juce::MemoryBlock bytes;
    const auto result = RegularFileReader::readSmallFile(file, bytes);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    ASSERT_TRUE(looksEmpty) << "the fixture: a regular file whose size says it is within the limit";
    ASSERT_TRUE(result.failed()) << "read " << bytes.getSize() << " bytes";
    EXPECT_TRUE(result.getErrorMessage().contains("is larger than 1 MB")) << result.getErrorMessage();
    EXPECT_TRUE(result.getErrorMessage().contains("'" + file.getFullPathName() + "'"))
        << result.getErrorMessage();
}
