/*
 * Runs a program with its standard input and output on pipes, sending it lines and reading lines
 * back. The constructor spawns it with this process's environment plus the given variables, and
 * readLine keeps unread output in mPending between calls. The destructor closes the input, waits
 * for the child to end, sends SIGTERM if it has not, and closes the output last.
 */
#include "PipedChild.h"

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// This process's environment with the given variables replaced or added.
std::vector<std::string> environmentWith(const std::vector<std::string>& replacements)
{
    std::vector<std::string> result;
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        const std::string entry(*variable);
        // The name keeps its '=', so a replacement for HOME removes "HOME=/root" but not
        // "HOMEDIR=/x". An entry without '=' gives an empty name, which any replacement matches.
        const auto name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& replacement : replacements)
            replaced = replaced || replacement.rfind(name, 0) == 0;
        if (!replaced)
            result.push_back(entry);
    }
    result.insert(result.end(), replacements.begin(), replacements.end());
    return result;
}

// Pointers into the strings' own buffers, ending in the null entry that argv and envp need; texts
// must outlive them unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

PipedChild::PipedChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    auto argumentTexts = arguments;
    auto environmentTexts = environmentWith(environment);
    const auto argv = pointersTo(argumentTexts);
    const auto envp = pointersTo(environmentTexts);
    // On failure mPid is set to -1, so the destructor neither waits for the child nor kills it.
    if (posix_spawnp(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        mPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    mInput = toChild[1];
    mOutput = fromChild[0];
}

PipedChild::~PipedChild()
{
    using namespace std::chrono_literals;
    if (mInput >= 0)
        ::close(mInput);
    if (mPid > 0)
    {
        // A moment to end by itself (the host ends on "quit" or a closed input), then stopped.
        for (int i = 0; i < 100 && !exited(); ++i)
            std::this_thread::sleep_for(20ms);
        if (!exited())
        {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    if (mOutput >= 0)
        ::close(mOutput);
}

void PipedChild::send(const std::string& line) const
{
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = ::write(mInput, text.data(), text.size());
}

std::string PipedChild::readLine(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true)
    {
        // A line already buffered is returned without polling, even when timeout is zero; a
        // partial line stays in mPending for the next call.
        if (const auto newline = mPending.find('\n'); newline != std::string::npos)
        {
            auto line = mPending.substr(0, newline);
            mPending.erase(0, newline + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd output{mOutput, POLLIN, 0};
        // The time left is recomputed each round, so several partial reads still end at the
        // deadline; a time-out, the end of output and errors all give an empty string.
        if (left.count() <= 0 || ::poll(&output, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char buffer[1024];
        const auto got = ::read(mOutput, buffer, sizeof buffer);
        if (got <= 0)
            return {};
        mPending.append(buffer, static_cast<size_t>(got));
    }
}

bool PipedChild::exited()
{
    if (mExited)
        return true;
    // The result is cached because once waitpid has reaped the child, asking again no longer
    // reports it.
    mExited = ::waitpid(mPid, nullptr, WNOHANG) == mPid;
    return mExited;
}
