#include "FrameworkDisplayRequests.h"

// The framework's display connection is declared with the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

namespace tsbtest
{
bool askTheFrameworksDisplayAboutNoWindow()
{
#if JUCE_LINUX || JUCE_BSD
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return false;
    // Through the framework's own binding: the program has no link to Xlib.
    auto* x = juce::X11Symbols::getInstance();
    XWindowAttributes attributes;
    x->xGetWindowAttributes(display, 1, &attributes);
    x->xSync(display, False);
    return true;
#else
    return false;
#endif
}
} // namespace tsbtest
