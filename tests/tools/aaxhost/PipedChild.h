#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// A child process with its standard input and output as pipes; stopped (by its own id) when
// gone. environment replaces variables of this process's own for the child ("NAME=VALUE").
class PipedChild final
{
public:
    explicit PipedChild(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment = {});
    ~PipedChild();

    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    pid_t pid() const { return mPid; }

    void send(const std::string& line) const;

    // One line of output, or empty after the time-out.
    std::string readLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    bool exited();

    pid_t mPid = -1;
    int mInput = -1;
    int mOutput = -1;
    bool mExited = false;
    std::string mPending;
};
