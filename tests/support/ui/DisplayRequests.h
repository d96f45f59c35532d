#pragma once

// The framework's display connection as the tests need it, from a file of their own: the X
// headers clash with the names of the test framework and of the helpers. Where there is no X
// display connection these do nothing and the window questions answer "no such window".

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace tsbtest
{
// Delivers to the framework the display's events that Xlib has already read off the framework's
// connection. The framework's message loop hears of the display only when the connection has
// something to read; but Xlib also reads it whenever a request waits for its answer (a paint, a
// question about a window or the focus, from the framework or from a test) and keeps the events
// it finds on the way. Those wait until the display sends something more, which on a test's quiet
// display may be never: the framework then never hears that its window was framed, placed or
// focused. tsbtest::messageLoopUntil calls this for events that have waited a while.
void deliverEventsXlibHasRead();
// How many of those Xlib holds (0 where there is no X display connection).
int eventsXlibHolds();

// What the display says of one of the framework's windows, asked on the framework's connection.
struct WindowOnTheDisplay
{
    bool exists = false;
    // Mapped, with every window it lies in: the window manager has put it on the screen.
    bool viewable = false;
    // Where it is on the screen and how large (its frame left out).
    juce::Rectangle<int> bounds;
    // It, or a window inside it, has the keyboard focus.
    bool focused = false;
};
WindowOnTheDisplay askTheDisplayAbout(juce::ComponentPeer& peer);

// A request that the window manager answers only once it has dealt with every request made
// before it, by the framework or anyone else: the window's own size, asked for again. A window
// manager answers it with the window's place and size although nothing changes (as the
// conventions between clients and window managers, ICCCM 4.1.5, require); without a window
// manager nothing answers it. It is asked and watched on a connection of its own; once the answer
// is there, a question on the framework's connection brings in everything the display sent the
// framework until then, and that is delivered. Until then the window manager may still send news
// of what it was asked before (to bring the window to the front, say); the framework takes any
// such news of a window with a title bar as a move of it, and closes a popup menu open over it.
class WindowManagerRoundTrip
{
public:
    explicit WindowManagerRoundTrip(juce::ComponentPeer& peer);
    ~WindowManagerRoundTrip();

    WindowManagerRoundTrip(const WindowManagerRoundTrip&) = delete;
    WindowManagerRoundTrip& operator=(const WindowManagerRoundTrip&) = delete;

    // Whether the answer has come (true at once where there is no X display, never where there is
    // no window manager).
    bool answered();

private:
    struct Watch;
    std::unique_ptr<Watch> watch;
};

// Gives the window the frame extents a window manager announces, as one does, on the framework's
// own connection, then asks the display a question and waits for the answer, as the framework's
// own paints and questions do: the display's news of the change has then been read off the
// connection and lies in Xlib's keeping. For tests of the waiting on a display without a window
// manager. False where there is no display connection.
bool announceFrameExtents(juce::ComponentPeer& peer, juce::BorderSize<int> frame);
} // namespace tsbtest
