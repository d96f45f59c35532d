#include "ModuleMessageLoop.h"

#include "AAX_Init.h"

#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_BSD

// The display's headers, for the window events the display library already holds.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
// The framework's own dispatch step of its Linux event loop (the one its Linux plug-in wrappers
// drive); it is not in the framework's headers.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
// The framework's loop hands the display's events on only when their connection has bytes to
// read. Any call that waits for the display's answer (the wait after a window is destroyed, for
// one) reads the events that have arrived meanwhile into the display library's own queue, and
// there they stay until some unrelated event makes the connection readable again: when a popup
// list or the About box closes and nobody moves the mouse, the editor never hears that the
// window underneath was uncovered, and the closed window's picture stays on the face. Those held
// events go to the same handler as the ones read from the connection. Answers whether there
// were any.
bool deliverHeldWindowEvents()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return false;
    auto* x11 = juce::X11Symbols::getInstance();
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        if (x11->xEventsQueued(display, QueuedAlready) == 0)
            return false;
    }
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(x11->xConnectionNumber(display));
    return true;
}
} // namespace

int ModuleMessageLoop::dispatchPending(int limit)
{
    // Without a message manager there is no run loop to dispatch from (the framework's dispatch
    // step would spin), and messages belong to the thread that made the manager.
    const auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    if (manager == nullptr || !manager->isThisTheMessageThread())
        return 0;

    int rounds = 0;
    while (rounds < limit && (juce::dispatchNextMessageOnSystemQueue(true) || deliverHeldWindowEvents()))
        ++rounds;
    return rounds;
}

void AAXPlatformIdle()
{
    ModuleMessageLoop::dispatchPending();
}

#else

int ModuleMessageLoop::dispatchPending(int)
{
    return 0;
}

#endif
