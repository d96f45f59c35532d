#include "SafeFileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
juce::Result writeFailed(const juce::File& target, int error)
{
    return juce::Result::fail("could not write '" + target.getFullPathName() +
                              "': " + juce::String(std::strerror(error)));
}

// What a link names, through every link on the way; the target itself when it does not exist yet.
juce::File throughLinks(const juce::File& target)
{
    char* real = ::realpath(target.getFullPathName().toRawUTF8(), nullptr);
    if (real == nullptr)
        return target;
    const juce::File resolved(juce::String::fromUTF8(real));
    std::free(real);
    return resolved;
}

bool isDeviceOrPipe(const juce::File& target)
{
    struct stat info = {};
    return ::stat(target.getFullPathName().toRawUTF8(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

// Straight into what is there, every write and the close checked: nothing can be read back from
// a device or a pipe, but each of them says when it took less than it was given (/dev/full
// takes nothing).
juce::Result writeInPlace(const juce::File& target, const juce::MemoryBlock& bytes)
{
    const int fd = ::open(target.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return writeFailed(target, errno);

    const auto* data = static_cast<const char*>(bytes.getData());
    for (size_t done = 0; done < bytes.getSize();)
    {
        const auto count = ::write(fd, data + done, bytes.getSize() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            const int error = count < 0 ? errno : EIO;
            ::close(fd);
            return writeFailed(target, error);
        }
        done += static_cast<size_t>(count);
    }

    if (::close(fd) != 0)
        return writeFailed(target, errno);
    return juce::Result::ok();
}
} // namespace

juce::Result SafeFileWriter::writeBytes(const juce::File& target, const juce::MemoryBlock& bytes)
{
    // A device or a pipe is no file to replace: a temporary file renamed over it would take its
    // place in its folder (for a user who may write there, /dev/null or /dev/stdout itself).
    if (isDeviceOrPipe(target))
        return writeInPlace(target, bytes);

    // A link is written through and stays a link.
    const auto file = throughLinks(target);
    const auto folder = file.getParentDirectory();

    if (file.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': it is a folder");

    if (!folder.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': folder '" +
                                  folder.getFullPathName() + "' does not exist");

    // Hidden, and named as the preset list knows a writer's temporary that a crash left behind.
    juce::TemporaryFile temporary(file, juce::TemporaryFile::useHiddenFile);

    if (!writeAndReadBack(temporary.getFile(), bytes) || !temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail("could not write '" + target.getFullPathName() + "'");

    return juce::Result::ok();
}

bool SafeFileWriter::writeAndReadBack(const juce::File& file, const juce::MemoryBlock& bytes)
{
    {
        juce::FileOutputStream out(file);

        // The stream opens an existing file at its end: start it afresh, or the bytes would be
        // added to whatever the file held.
        if (!out.openedOk() || !out.setPosition(0) || out.truncate().failed())
            return false;

        if (bytes.getSize() > 0 && !out.write(bytes.getData(), bytes.getSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    juce::MemoryBlock written;
    // (The framework's comparison may not be given two empty blocks.)
    return file.loadFileAsData(written) && written.getSize() == bytes.getSize() &&
           (bytes.isEmpty() || written == bytes);
}
