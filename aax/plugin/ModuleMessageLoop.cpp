#include "ModuleMessageLoop.h"

#include "AAX_Init.h"

#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_BSD

namespace juce
{
// The framework's own dispatch step of its Linux event loop (the one its Linux plug-in wrappers
// drive); it is not in the framework's headers.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

int ModuleMessageLoop::dispatchPending(int limit)
{
    // Without a message manager there is no run loop to dispatch from (the framework's dispatch
    // step would spin), and messages belong to the thread that made the manager.
    const auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    if (manager == nullptr || !manager->isThisTheMessageThread())
        return 0;

    int rounds = 0;
    while (rounds < limit && juce::dispatchNextMessageOnSystemQueue(true))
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
