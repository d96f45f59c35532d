#include "RegularFileReader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::String quoted(const juce::File& file)
{
    return "'" + file.getFullPathName() + "'";
}

// Why a file that could not be looked at or read is refused, from the error of that call.
juce::Result failure(const juce::File& file, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return juce::Result::fail(quoted(file) + " does not exist");
    return juce::Result::fail(quoted(file) + " cannot be read: " + juce::String(std::strerror(error)));
}

juce::Result kindOf(const juce::File& file, const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return juce::Result::fail(quoted(file) + " is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return juce::Result::fail(quoted(file) + " is not a regular file (a device, a pipe or a socket)");
    return juce::Result::ok();
}

class Descriptor final
{
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};
} // namespace

juce::Result RegularFileReader::check(const juce::File& file)
{
    struct stat info = {};
    if (::stat(file.getFullPathName().toRawUTF8(), &info) != 0)
        return failure(file, errno);
    return kindOf(file, info);
}

juce::Result RegularFileReader::readSmallFile(const juce::File& file, juce::MemoryBlock& bytes)
{
    // Checked by name first, so that a device is never even opened; then what was opened is
    // checked again, in case the name came to stand for something else meanwhile. Opening
    // without waiting keeps a pipe put there from holding the caller up.
    if (auto named = check(file); named.failed())
        return named;

    const Descriptor in(::open(file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info = {};
    if (in.fd < 0 || ::fstat(in.fd, &info) != 0)
        return failure(file, errno);
    if (auto opened = kindOf(file, info); opened.failed())
        return opened;

    const auto tooLarge =
        juce::Result::fail(quoted(file) + " is larger than " + juce::String(smallFileLimit >> 20) +
                           " MB; presets and saved states are far smaller");
    if (info.st_size > smallFileLimit)
        return tooLarge;

    // Read to its end, whatever it measured: a file that grew meanwhile is still held to the bound.
    bytes.reset();
    char block[16384];
    for (;;)
    {
        const auto count = ::read(in.fd, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return failure(file, errno);
        if (count == 0)
            return juce::Result::ok();
        bytes.append(block, static_cast<size_t>(count));
        if (bytes.getSize() > static_cast<size_t>(smallFileLimit))
            return tooLarge;
    }
}

juce::Result RegularFileReader::readSmallText(const juce::File& file, juce::String& text)
{
    juce::MemoryBlock bytes;
    const auto read = readSmallFile(file, bytes);
    text = read.wasOk()
               ? juce::String::createStringFromData(bytes.getData(), static_cast<int>(bytes.getSize()))
               : juce::String();
    return read;
}
