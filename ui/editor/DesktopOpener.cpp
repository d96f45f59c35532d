#include "DesktopOpener.h"

#if JUCE_LINUX || JUCE_BSD
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace Velnor
{
JUCE_IMPLEMENT_SINGLETON(DesktopOpener)

#if JUCE_LINUX || JUCE_BSD
namespace
{
// The opener runs on its own: in a session of its own (it outlives neither the host's
// terminal nor its process group), with default signal handling whatever the host changed,
// with no input, and with none of the host's open files but its error output.
int spawn(const juce::String& program, const juce::String& target)
{
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);

    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    const auto programText = program.toStdString();
    const auto targetText = target.toStdString();
    char* const arguments[] = {const_cast<char*>(programText.c_str()), const_cast<char*>(targetText.c_str()),
                               nullptr};
    pid_t processId = -1;
    const auto failed =
        posix_spawnp(&processId, programText.c_str(), &actions, &attributes, arguments, environ);

    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed == 0 ? static_cast<int>(processId) : -1;
}

enum class Outcome
{
    running,
    opened,
    failed
};

Outcome outcomeOf(int processId)
{
    int status = 0;
    const auto result = waitpid(static_cast<pid_t>(processId), &status, WNOHANG);

    if (result == 0)
        return Outcome::running;

    // Reaped by someone else (a host that ignores its children's ends, or waits for all of
    // them): the outcome is unknown, and no news is taken as good news. The opener did run: one
    // that cannot be started never gets here, since posix_spawnp reports a failed exec itself
    // and the next opener is tried.
    if (result < 0)
        return errno == EINTR ? Outcome::running : Outcome::opened;

    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::opened : Outcome::failed;
}
} // namespace

const juce::StringArray& DesktopOpener::openers()
{
    static const juce::StringArray programs{"xdg-open", "x-www-browser", "firefox", "chromium",
                                            "google-chrome"};
    return programs;
}

void DesktopOpener::open(const juce::String& target, Done done)
{
    getInstance()->start(target, 0, std::move(done));
}

void DesktopOpener::start(const juce::String& target, int first, Done done)
{
    for (int i = first; i < openers().size(); ++i)
    {
        if (const auto processId = spawn(openers()[i], target); processId > 0)
        {
            children.push_back({processId, target, i + 1, std::move(done)});
            startTimer(100);
            return;
        }
    }

    if (done)
        done(false);
}

void DesktopOpener::timerCallback()
{
    // Taken out of the list before anyone is told, so that a callback may open something else.
    std::vector<Child> finished;

    for (auto it = children.begin(); it != children.end();)
    {
        if (const auto outcome = outcomeOf(it->processId); outcome != Outcome::running)
        {
            if (outcome == Outcome::opened)
                it->nextOpener = -1;
            finished.push_back(std::move(*it));
            it = children.erase(it);
        }
        else
        {
            ++it;
        }
    }

    if (children.empty())
        stopTimer();

    for (auto& child : finished)
    {
        if (child.nextOpener < 0)
        {
            if (child.done)
                child.done(true);
        }
        else
        {
            start(child.target, child.nextOpener, std::move(child.done));
        }
    }
}

DesktopOpener::~DesktopOpener()
{
    for (const auto& child : children)
        outcomeOf(child.processId);

    clearSingletonInstance();
}
#else
const juce::StringArray& DesktopOpener::openers()
{
    static const juce::StringArray programs;
    return programs;
}

void DesktopOpener::open(const juce::String& target, Done done)
{
    const auto opened = juce::Process::openDocument(target, {});

    if (done)
        done(opened);
}

void DesktopOpener::start(const juce::String&, int, Done) {}

void DesktopOpener::timerCallback() {}

DesktopOpener::~DesktopOpener()
{
    clearSingletonInstance();
}
#endif
} // namespace Velnor
