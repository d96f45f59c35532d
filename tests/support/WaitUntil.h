#pragma once

// Waiting in tests. A test waits for what it expects to happen, never for a fixed time, and never
// asserts how much happened in a given time: other builds and tests load the machine, and a
// thread, timer or window then takes many times longer than on an idle one. The bound only turns
// a fault that would never end into a failure that says what was awaited; it lies far beyond
// what the slowest machine needs, so a passing test never gets near it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace tsbtest
{
inline constexpr std::chrono::milliseconds generousWait{30000};

// Checks `condition` until it holds, calling `meanwhile` between checks (a short sleep when none
// is given: the work happens on other threads); fails, naming `what`, once `bound` has passed.
inline ::testing::AssertionResult waitUntil(const std::string& what, const std::function<bool()>& condition,
                                            const std::function<void()>& meanwhile = {},
                                            std::chrono::milliseconds bound = generousWait)
{
    const auto start = std::chrono::steady_clock::now();
    while (!condition())
    {
        if (std::chrono::steady_clock::now() - start >= bound)
        {
            if (condition())
                break;
            return ::testing::AssertionFailure()
                   << "waited " << std::chrono::duration<double>(bound).count() << " s for " << what;
        }
        if (meanwhile)
            meanwhile();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ::testing::AssertionSuccess();
}
} // namespace tsbtest
