// The framework's display connection is declared with the X headers, which must come with the
// framework's first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "DisplayRequests.h"

#if JUCE_LINUX
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

namespace tsbtest
{
#if JUCE_LINUX
namespace
{
::Display* frameworkDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

::Window windowOf(juce::ComponentPeer& peer)
{
    return static_cast<::Window>(reinterpret_cast<juce::pointer_sized_uint>(peer.getNativeHandle()));
}
} // namespace

int eventsXlibHolds()
{
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return 0;
    // Through the framework's own binding: the programs have no link to Xlib.
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xEventsQueued(display, QueuedAlready);
}

void deliverEventsXlibHasRead()
{
    auto* display = frameworkDisplay();
    if (display == nullptr || eventsXlibHolds() == 0)
        return;
    // What the framework's message loop runs when the connection has something to read: it
    // handles every event Xlib holds, then returns.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(
        juce::X11Symbols::getInstance()->xConnectionNumber(display));
}

WindowOnTheDisplay askTheDisplayAbout(juce::ComponentPeer& peer)
{
    WindowOnTheDisplay answer;
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return answer;
    auto* x = juce::X11Symbols::getInstance();
    const auto window = windowOf(peer);
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    XWindowAttributes attributes{};
    ::Window child = 0;
    int left = 0;
    int top = 0;
    if (x->xGetWindowAttributes(display, window, &attributes) == 0 ||
        x->xTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child) == 0)
        return answer;
    answer.exists = true;
    answer.viewable = attributes.map_state == IsViewable;
    answer.bounds = {left, top, attributes.width, attributes.height};

    ::Window focus = 0;
    int revert = 0;
    x->xGetInputFocus(display, &focus, &revert);
    // The focus may lie on a window inside it (the framework's key proxy).
    for (auto candidate = focus; candidate != 0 && candidate != PointerRoot && !answer.focused;)
    {
        answer.focused = candidate == window;
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (x->xQueryTree(display, candidate, &root, &parent, &children, &count) == 0)
            break;
        if (children != nullptr)
            x->xFree(children);
        candidate = parent == root ? 0 : parent;
    }
    return answer;
}

bool announceFrameExtents(juce::ComponentPeer& peer, juce::BorderSize<int> frame)
{
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return false;
    auto* x = juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    // Left, right, top, bottom.
    const long extents[4] = {frame.getLeft(), frame.getRight(), frame.getTop(), frame.getBottom()};
    x->xChangeProperty(display, windowOf(peer), x->xInternAtom(display, "_NET_FRAME_EXTENTS", False),
                       XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
    x->xSync(display, False);
    return true;
}
#else
void deliverEventsXlibHasRead() {}

int eventsXlibHolds()
{
    return 0;
}

WindowOnTheDisplay askTheDisplayAbout(juce::ComponentPeer&)
{
    return {};
}

bool announceFrameExtents(juce::ComponentPeer&, juce::BorderSize<int>)
{
    return false;
}
#endif
} // namespace tsbtest
