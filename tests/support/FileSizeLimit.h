#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace tsbtest
{
// Runs work as on a disk that fills up after the given number of bytes per file: the file-size
// limit holds for every user, even one whose rights ignore file permissions.
inline void withFileSizeLimit(rlim_t bytes, const std::function<void()>& work)
{
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    tight.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    work();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousSignal);
}
} // namespace tsbtest
