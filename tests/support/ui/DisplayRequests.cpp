// The framework's display connection is declared with the X headers, which must come with the
// framework's first inclusion.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "DisplayRequests.h"
#include "XErrorReporter.h"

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

struct WindowManagerRoundTrip::Watch
{
    ::Display* display = nullptr;
    ::Window window = 0;
    bool answer = false;
    // A refused request (the window gone meanwhile) is reported, instead of ending the program in
    // Xlib's own handler; the answer then never comes, and the wait for it says so.
    std::unique_ptr<XErrorReporter> errors;

    ~Watch()
    {
        if (display != nullptr)
            juce::X11Symbols::getInstance()->xCloseDisplay(display);
    }
};

WindowManagerRoundTrip::WindowManagerRoundTrip(juce::ComponentPeer& peer) : watch(std::make_unique<Watch>())
{
    auto* x = juce::X11Symbols::getInstance();
    watch->window = windowOf(peer);
    if (frameworkDisplay() == nullptr || (watch->display = x->xOpenDisplay(nullptr)) == nullptr)
    {
        watch->answer = true;
        return;
    }
    watch->errors = std::make_unique<XErrorReporter>("test's watch on the window manager",
                                                     [display = watch->display](_XDisplay* connection)
                                                     { return connection == display; });
    // Watched before it is asked, so that the answer cannot slip by.
    x->xSelectInput(watch->display, watch->window, StructureNotifyMask);
    XWindowAttributes attributes{};
    if (x->xGetWindowAttributes(watch->display, watch->window, &attributes) == 0)
    {
        watch->answer = true;
        return;
    }
    x->xResizeWindow(watch->display, watch->window, static_cast<unsigned int>(attributes.width),
                     static_cast<unsigned int>(attributes.height));
    x->xFlush(watch->display);
}

WindowManagerRoundTrip::~WindowManagerRoundTrip() = default;

bool WindowManagerRoundTrip::answered()
{
    if (watch->answer)
        return true;
    auto* x = juce::X11Symbols::getInstance();
    while (!watch->answer && x->xPending(watch->display) > 0)
    {
        XEvent event;
        x->xNextEvent(watch->display, &event);
        watch->answer = event.type == ConfigureNotify && event.xconfigure.window == watch->window;
    }
    if (!watch->answer)
        return false;
    // The display sent the framework's connection the same answer when it sent it here: the reply
    // to a question asked now comes after it, so Xlib has read it, and all before it, by then.
    if (auto* display = frameworkDisplay())
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        x->xSync(display, False);
    }
    deliverEventsXlibHasRead();
    return true;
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

struct WindowManagerRoundTrip::Watch
{
};

WindowManagerRoundTrip::WindowManagerRoundTrip(juce::ComponentPeer&) {}
WindowManagerRoundTrip::~WindowManagerRoundTrip() = default;

bool WindowManagerRoundTrip::answered()
{
    return true;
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
