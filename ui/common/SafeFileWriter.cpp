#include "SafeFileWriter.h"

#include "StagedFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
juce::String writeFailedText(const juce::File& target, int error)
{
    return "could not write '" + target.getFullPathName() + "': " + juce::String(std::strerror(error));
}

juce::Result writeFailed(const juce::File& target, int error)
{
    return juce::Result::fail(writeFailedText(target, error));
}

// The path with every link on the way resolved; none when some part of it is not there.
std::optional<juce::File> resolved(const juce::File& path)
{
    char* real = ::realpath(path.getFullPathName().toRawUTF8(), nullptr);
    if (real == nullptr)
        return std::nullopt;
    const juce::File file(juce::String::fromUTF8(real));
    std::free(real);
    return file;
}

// The rule of a folder with the sticky bit (as /tmp): only the file's owner, the folder's owner or
// a user who may act as any file's owner may replace a file in it.
bool keptByStickyFolder(const juce::File& folder, const struct stat& file)
{
    struct stat info = {};
    if (::stat(folder.getFullPathName().toRawUTF8(), &info) != 0 || (info.st_mode & S_ISVTX) == 0)
        return false;
    const auto user = ::geteuid();
    if (file.st_uid == user || info.st_uid == user)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[2] = {};
    return ::syscall(SYS_capget, &header, rights) != 0 ||
           (rights[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) == 0;
}

bool isDeviceOrPipe(const juce::File& target)
{
    struct stat info = {};
    return ::stat(target.getFullPathName().toRawUTF8(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

// Every byte into the open file, each write checked: 0, or the system's reason for stopping. A
// write that takes only part of what it is given is followed by one for the rest, which says why
// (a full disk, a file size limit) where the first could not.
int writeEveryByte(int fd, const juce::MemoryBlock& bytes)
{
    const auto* data = static_cast<const char*>(bytes.getData());
    for (size_t done = 0; done < bytes.getSize();)
    {
        const auto count = ::write(fd, data + done, bytes.getSize() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : EIO;
        done += static_cast<size_t>(count);
    }
    return 0;
}

// Straight into what is there, every write and the close checked: nothing can be read back from
// a device or a pipe, but each of them says when it took less than it was given (/dev/full
// takes nothing).
juce::Result writeInPlace(const juce::File& target, const juce::MemoryBlock& bytes)
{
    const int fd = ::open(target.getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return writeFailed(target, errno);

    if (const int error = writeEveryByte(fd, bytes); error != 0)
    {
        ::close(fd);
        return writeFailed(target, error);
    }

    if (::close(fd) != 0)
        return writeFailed(target, errno);
    return juce::Result::ok();
}

// The permissions a file that replaces `file` keeps: those of the file it replaces (a session the
// user keeps private stays private), none for a new one, which is made as the umask allows.
std::optional<mode_t> permissionsToKeep(const juce::File& file)
{
    struct stat info = {};
    if (::stat(file.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return info.st_mode & 0777;
}

// Writes the bytes into the file (made, or started afresh), on the disk before it is closed, and
// reads them back. Failures name `named`, the file the caller was asked to write.
juce::Result writeAndCheck(const juce::File& file, const juce::MemoryBlock& bytes, const juce::File& named,
                           std::optional<mode_t> permissions = std::nullopt)
{
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return writeFailed(named, errno);

    int error = permissions && ::fchmod(fd, *permissions) != 0 ? errno : 0;
    if (error == 0)
        error = writeEveryByte(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return writeFailed(named, error);

    juce::MemoryBlock written;
    // (The framework's comparison may not be given two empty blocks.)
    if (!file.loadFileAsData(written) || written.getSize() != bytes.getSize() ||
        (!bytes.isEmpty() && written != bytes))
        return juce::Result::fail("could not write '" + named.getFullPathName() +
                                  "': the file did not read back as written");
    return juce::Result::ok();
}

using Pieces = std::vector<std::pair<juce::File, const juce::MemoryBlock*>>;

juce::Result writeTogether(const Pieces& pieces)
{
    // Everything that can be known beforehand, before anything is written.
    for (const auto& piece : pieces)
        if (auto checked = SafeFileWriter::checkTarget(piece.first); checked.failed())
            return checked;

    // The files' new contents beside them, complete and read back; a failure discards them all, and
    // so does a signal that ends the program meanwhile.
    struct Staged
    {
        juce::File target;
        juce::File file;
        // Let go of only once the file is gone (the members go in the reverse order).
        StagedFiles::Entry entry;
        std::unique_ptr<juce::TemporaryFile> temporary;
    };
    std::vector<Staged> staged;
    staged.reserve(pieces.size());
    for (const auto& [target, bytes] : pieces)
    {
        if (isDeviceOrPipe(target))
            continue;
        // A link is written through and stays a link.
        const auto file = SafeFileWriter::fileWrittenFor(target);
        // Hidden, and named as the preset list knows a writer's temporary that a crash left behind;
        // held for the signal handlers before it is made.
        Staged piece{target,
                     file,
                     {},
                     std::make_unique<juce::TemporaryFile>(file, juce::TemporaryFile::useHiddenFile)};
        piece.entry = StagedFiles::Entry(piece.temporary->getFile());
        if (auto written = writeAndCheck(piece.temporary->getFile(), *bytes, target, permissionsToKeep(file));
            written.failed())
            return written;
        staged.push_back(std::move(piece));
    }

    // What cannot be taken back once written, while the files are still as they were.
    for (const auto& [target, bytes] : pieces)
        if (isDeviceOrPipe(target))
            if (auto written = writeInPlace(target, *bytes); written.failed())
                return written;

    // All of them, or, should the system refuse one, the ones before it: never a signal in between.
    const StagedFiles::MovingIntoPlace moving;
    juce::StringArray replaced;
    for (const auto& piece : staged)
    {
        if (std::rename(piece.temporary->getFile().getFullPathName().toRawUTF8(),
                        piece.file.getFullPathName().toRawUTF8()) != 0)
        {
            auto message = writeFailedText(piece.target, errno);
            if (!replaced.isEmpty())
                message << " (written before it: '" << replaced.joinIntoString("', '") << "')";
            return juce::Result::fail(message);
        }
        replaced.add(piece.target.getFullPathName());
    }
    return juce::Result::ok();
}
} // namespace

juce::File SafeFileWriter::fileWrittenFor(const juce::File& target)
{
    if (auto file = resolved(target))
        return *file;
    if (auto folder = resolved(target.getParentDirectory()))
        return folder->getChildFile(target.getFileName());
    return target;
}

juce::Result SafeFileWriter::checkTarget(const juce::File& target)
{
    // A device or a pipe is no file to replace: a temporary file renamed over it would take its
    // place in its folder (for a user who may write there, /dev/null or /dev/stdout itself).
    if (isDeviceOrPipe(target))
        return juce::Result::ok();

    const auto file = SafeFileWriter::fileWrittenFor(target);
    const auto folder = file.getParentDirectory();

    if (file.isDirectory())
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': it is a folder");

    if (!folder.isDirectory())
    {
        // A file where a folder should be is named as what it is.
        auto existing = folder;
        while (!existing.exists() && existing != existing.getParentDirectory())
            existing = existing.getParentDirectory();
        if (existing.exists() && !existing.isDirectory())
            return juce::Result::fail("cannot write '" + target.getFullPathName() + "': '" +
                                      existing.getFullPathName() + "' is not a folder");
        return juce::Result::fail("cannot write '" + target.getFullPathName() + "': folder '" +
                                  folder.getFullPathName() + "' does not exist");
    }

    // The temporary file replaces the target by a rename, which only the folder's permissions
    // govern: a file the user may not write, or may not replace, is refused here, as cp refuses it,
    // and before any file of a run is replaced.
    struct stat info = {};
    if (::stat(file.getFullPathName().toRawUTF8(), &info) != 0)
        return juce::Result::ok();
    if (::faccessat(AT_FDCWD, file.getFullPathName().toRawUTF8(), W_OK, AT_EACCESS) != 0)
        return writeFailed(target, errno);
    if (keptByStickyFolder(folder, info))
        return juce::Result::fail(writeFailedText(target, EPERM) +
                                  " (the file is another user's, in a folder that lets only a file's owner "
                                  "replace it)");
    return juce::Result::ok();
}

juce::Result SafeFileWriter::writeBytes(const juce::File& target, const juce::MemoryBlock& bytes)
{
    return writeTogether({{target, &bytes}});
}

juce::Result SafeFileWriter::writeAll(const std::vector<Content>& files)
{
    Pieces pieces;
    for (const auto& file : files)
        pieces.emplace_back(file.target, &file.bytes);
    return writeTogether(pieces);
}

bool SafeFileWriter::writeAndReadBack(const juce::File& file, const juce::MemoryBlock& bytes)
{
    return writeAndCheck(file, bytes, file).wasOk();
}
