#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

namespace Velnor
{
// Opens a document, a folder or a web address with the desktop's own program, and tells the
// caller whether that worked.
//
// On Linux the framework forks a shell for this that nobody ever waits for, so every click
// would leave a defunct process in a host that runs for hours, and a system with nothing to
// open the target gives no sign at all. Here the opener (xdg-open, else a web browser) runs
// as a child process that the message thread looks after with a timer until it has ended: no
// thread of its own, no blocking wait, and its exit status tells whether the target was
// opened. Elsewhere the framework's call answers at once.
//
// Message thread only. A child still running when the framework shuts down is not waited for.
class DesktopOpener final : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    using Done = std::function<void(bool opened)>;

    // target: a full path or a web address. done is called on the message thread, once.
    static void open(const juce::String& target, Done done);

    ~DesktopOpener() override;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL(DesktopOpener)

private:
    struct Child
    {
        int processId;
        juce::String target;
        int nextOpener;
        Done done;
    };

    DesktopOpener() = default;

    // The programs tried in turn until one of them opens the target.
    static const juce::StringArray& openers();

    // Starts the first opener from index `first` on that can be started, or reports failure.
    void start(const juce::String& target, int first, Done done);
    void timerCallback() override;

    std::vector<Child> children;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DesktopOpener)
};
} // namespace Velnor
