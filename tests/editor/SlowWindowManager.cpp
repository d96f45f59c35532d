/*
 * Takes over window management on an X display by asking for substructure redirection on the root
 * window, then grants map, configure and circulate requests on a background thread, pausing after
 * each move or resize. The constructor opens the connection, checks that the redirection was not
 * refused, and only then starts the thread. The thread and the caller share `busy`, `lastBusy`,
 * `stop` and `taken` through atomics, which `idleFor` and `running` read. `geometryOnTheDisplay`
 * uses a connection of its own.
 */
#include "SlowWindowManager.h"

#include "XErrorReporter.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <thread>

namespace tsbtest
{
// Everything the background thread touches; the atomic fields are also read or written from the
// owning thread.
struct SlowWindowManager::State
{
    Display* display = nullptr;
    std::unique_ptr<XErrorReporter> errors;
    std::atomic<bool> stop{false};
    // Set only once the redirection has gone through, so `running` stays false on every early
    // return of the constructor.
    std::atomic<bool> taken{false};
    std::atomic<bool> busy{false};
    // When it last finished something it had to do (steady clock, in milliseconds).
    std::atomic<long long> lastBusy{0};
    std::chrono::milliseconds pause{0};
    std::thread thread;

    static long long now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Sleeps in 5 ms slices so that `stop` ends the wait within about 5 ms rather than after the
    // whole pause: a 200 ms pause checks `stop` about 40 times.
    void waitAfterAChange() const
    {
        const auto end = std::chrono::steady_clock::now() + pause;
        while (!stop && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // A restack always counts as a change; a field missing from the mask counts as unchanged. For
    // example, a mask of CWX alone with the window's current x gives true.
    static bool changesNothing(const XConfigureRequestEvent& request, const XWindowAttributes& before)
    {
        const auto mask = request.value_mask;
        return (mask & CWStackMode) == 0 && ((mask & CWX) == 0 || request.x == before.x) &&
               ((mask & CWY) == 0 || request.y == before.y) &&
               ((mask & CWWidth) == 0 || request.width == before.width) &&
               ((mask & CWHeight) == 0 || request.height == before.height) &&
               ((mask & CWBorderWidth) == 0 || request.border_width == before.border_width);
    }

    void tellUnchanged(Window window, const XWindowAttributes& geometry) const
    {
        XEvent notify{};
        notify.xconfigure.type = ConfigureNotify;
        notify.xconfigure.event = window;
        notify.xconfigure.window = window;
        // Its windows are not framed: their place in the root window is their place on the screen.
        notify.xconfigure.x = geometry.x;
        notify.xconfigure.y = geometry.y;
        notify.xconfigure.width = geometry.width;
        notify.xconfigure.height = geometry.height;
        notify.xconfigure.border_width = geometry.border_width;
        ::XSendEvent(display, window, False, StructureNotifyMask, &notify);
    }

    // Request types other than these three are read and dropped. Each branch syncs so that the
    // server has acted before the pause or the next request.
    void grant(XEvent& event)
    {
        if (event.type == MapRequest)
        {
            const auto window = event.xmaprequest.window;
            const long noFrame[4] = {0, 0, 0, 0};
            ::XChangeProperty(display, window, ::XInternAtom(display, "_NET_FRAME_EXTENTS", False),
                              XA_CARDINAL, 32, PropModeReplace,
                              reinterpret_cast<const unsigned char*>(noFrame), 4);
            ::XMapWindow(display, window);
            // A new window gets the keyboard focus, as the usual window managers give it.
            ::XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
            ::XSync(display, False);
        }
        else if (event.type == ConfigureRequest)
        {
            const auto& request = event.xconfigurerequest;
            XWindowAttributes before{};
            // Read before the configure, so the comparison sees the old geometry; when the window
            // is already gone, no notice is sent.
            const bool known = ::XGetWindowAttributes(display, request.window, &before) != 0;
            XWindowChanges changes{};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = request.width;
            changes.height = request.height;
            changes.border_width = request.border_width;
            changes.sibling = request.above;
            changes.stack_mode = request.detail;
            ::XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask), &changes);
            // A request that changes nothing the display answers with nothing; a window manager
            // answers it with the window's unchanged place and size, as the conventions between
            // clients and window managers (ICCCM 4.1.5) have it.
            if (known && changesNothing(request, before))
                tellUnchanged(request.window, before);
            ::XSync(display, False);
            // Only position or size changes pause; a restack or a border change alone goes
            // straight on.
            if ((request.value_mask & (CWX | CWY | CWWidth | CWHeight)) != 0)
                waitAfterAChange();
        }
        else if (event.type == CirculateRequest)
        {
            ::XCirculateSubwindows(display, event.xcirculaterequest.parent,
                                   event.xcirculaterequest.place == PlaceOnTop ? RaiseLowest : LowerHighest);
            ::XSync(display, False);
        }
    }

    // Checks the queue before polling, so `poll` sleeps only when nothing is pending; its 10 ms
    // timeout bounds how late `stop` is noticed.
    void run()
    {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        while (!stop)
        {
            if (::XPending(display) == 0)
            {
                ::poll(&connection, 1, 10);
                continue;
            }
            busy = true;
            XEvent event;
            ::XNextEvent(display, &event);
            grant(event);
            // `lastBusy` is set before `busy` is cleared, so `idleFor` never sees an idle thread
            // with the previous finish time.
            lastBusy = now();
            busy = false;
        }
    }
};

SlowWindowManager::SlowWindowManager(std::chrono::milliseconds pauseAfterEachGeometryChange)
    : state(std::make_unique<State>())
{
    state->pause = pauseAfterEachGeometryChange;
    // With no display, `taken` stays false and no thread starts; the destructor then has nothing
    // to close.
    state->display = ::XOpenDisplay(nullptr);
    if (state->display == nullptr)
        return;
    // Its requests may meet windows that went away meanwhile; and a display that has a window
    // manager refuses it the root window's redirection.
    state->errors = std::make_unique<XErrorReporter>(
        "slow window manager",
        [display = state->display](_XDisplay* connection) { return connection == display; },
        [](const std::string&) {});
    ::XSelectInput(state->display, DefaultRootWindow(state->display), SubstructureRedirectMask);
    ::XSync(state->display, False);
    // The refusal arrives as an asynchronous error; the sync above makes it arrive before the
    // count is read.
    if (state->errors->errorsTaken() > 0)
        return;
    state->taken = true;
    state->lastBusy = State::now();
    // Started last, after `lastBusy` is set, so quiet time is measured from the start.
    state->thread = std::thread([this] { state->run(); });
}

SlowWindowManager::~SlowWindowManager()
{
    // The connection is closed only after the thread has been joined, because the thread reads it
    // up to its last loop.
    state->stop = true;
    if (state->thread.joinable())
        state->thread.join();
    if (state->display != nullptr)
        ::XCloseDisplay(state->display);
}

bool SlowWindowManager::running() const
{
    return state->taken;
}

std::array<int, 4> SlowWindowManager::geometryOnTheDisplay(unsigned long window)
{
    // On a connection of its own: the window manager's belongs to its thread.
    std::array<int, 4> geometry{};
    Display* display = ::XOpenDisplay(nullptr);
    if (display == nullptr)
        return geometry;
    const XErrorReporter errors(
        "window geometry", [display](_XDisplay* connection) { return connection == display; },
        [](const std::string&) {});
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0;
    int y = 0;
    // Translating the origin to the root gives the position on the screen; if either call fails,
    // the zeros stay.
    if (::XGetWindowAttributes(display, window, &attributes) != 0 &&
        ::XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child) != 0)
        geometry = {x, y, attributes.width, attributes.height};
    ::XCloseDisplay(display);
    return geometry;
}

bool SlowWindowManager::idleFor(std::chrono::milliseconds quiet) const
{
    // With `quiet` at 100 ms, a finish at 950 ms and now at 1000 ms, 50 < 100 gives false.
    return !state->busy && State::now() - state->lastBusy >= quiet.count();
}
} // namespace tsbtest
