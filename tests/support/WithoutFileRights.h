#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tsbtest
{
// A folder that may not be written is written all the same by root (CI and the development
// machines run the tests as root), through the rights that override file permissions: writing
// and searching any folder (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) and acting as any file's owner
// (CAP_FOWNER). Without them root is held to the permission bits like any user, as the owner of
// what it made: the test's own folders, the private temporary one included, stay reachable, and
// a folder of mode 0555 refuses new files. A user who never had them is not changed.
namespace fileRights
{
constexpr int rights[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// The calling thread's capability sets (low and high 32 bits).
inline bool get(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

inline bool set(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// Whether the process holds any of the rights in its effective set.
inline bool held()
{
    __user_cap_data_struct data[2] = {};
    if (!get(data))
        return false;
    for (const int right : rights)
        if ((data[right / 32].effective & (1u << (right % 32))) != 0)
            return true;
    return false;
}
} // namespace fileRights

// Runs work on the calling thread without the rights that override file permissions, and gives
// them back afterwards (they stay in the thread's permitted set). Only the calling thread and the
// files it touches are concerned: a program it starts gets a root's rights anew (see
// withoutFileRightsCommand).
inline void withoutFileRights(const std::function<void()>& work)
{
    __user_cap_data_struct before[2] = {};
    ASSERT_TRUE(fileRights::get(before)) << std::strerror(errno);
    __user_cap_data_struct lowered[2] = {before[0], before[1]};
    for (const int right : fileRights::rights)
        lowered[right / 32].effective &= ~(1u << (right % 32));
    ASSERT_TRUE(fileRights::set(lowered)) << std::strerror(errno);
    work();
    EXPECT_TRUE(fileRights::set(before)) << std::strerror(errno);
}

// The command line that runs a program without those rights: when this process holds them, the
// program runs through setpriv(1) with them out of its bounding set, so that it does not get them
// when it starts as root. Otherwise the program itself.
inline juce::StringArray withoutFileRightsCommand(const juce::StringArray& command)
{
    if (!fileRights::held())
        return command;
    juce::StringArray through{"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"};
    through.addArray(command);
    return through;
}

// Whether a new file can be made in the folder by the calling thread as it is now; the file made
// to find out is removed again.
inline bool canMakeFilesIn(const juce::File& folder)
{
    const auto probe = folder.getChildFile(".probe-for-rights");
    const int fd = ::open(probe.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.getFullPathName().toRawUTF8());
    return true;
}
} // namespace tsbtest
