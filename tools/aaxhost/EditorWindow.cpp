/*
 * Opens its own connection to the X display, creates one top-level window on it and pins the
 * window to one size by setting equal smallest and largest size hints before every resize. After
 * each change it waits for the server to handle its requests, so that childCount, size and pixels
 * read what the server currently holds. run drains queued events and calls idle about every 10 ms
 * until the time is up or the window manager sends the delete message registered in the
 * constructor. Without a display, valid() is false and the methods do nothing or return zero or
 * empty values; run only calls idle.
 */
#include "EditorWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

EditorWindow::EditorWindow(int width, int height, const char* title)
{
    // Passing null opens the display named by the DISPLAY environment variable; on failure mWindow
    // stays 0, so valid() is false from here on.
    mDisplay = ::XOpenDisplay(nullptr);
    if (mDisplay == nullptr)
        return;
    // The reporter's filter accepts only errors whose connection is this window's own display.
    mErrors = std::make_unique<XErrorReporter>("aaxhost", [display = mDisplay](_XDisplay* connection)
                                               { return connection == display; });
    const int screen = DefaultScreen(mDisplay);
    // A width or height of zero or less becomes 1, since X does not create a window with a zero
    // dimension; for example 0 x 300 becomes 1 x 300.
    mWindow = ::XCreateSimpleWindow(mDisplay, RootWindow(mDisplay, screen), 0, 0,
                                    static_cast<unsigned>(width > 0 ? width : 1),
                                    static_cast<unsigned>(height > 0 ? height : 1), 0,
                                    BlackPixel(mDisplay, screen), BlackPixel(mDisplay, screen));
    ::XStoreName(mDisplay, mWindow, title);
    // With WM_DELETE_WINDOW registered, closing the window makes the window manager send a
    // ClientMessage instead of ending the connection; run watches for this atom.
    Atom deleteMessage = ::XInternAtom(mDisplay, "WM_DELETE_WINDOW", False);
    ::XSetWMProtocols(mDisplay, mWindow, &deleteMessage, 1);
    // Kept as unsigned long so that run can compare it with the long carried in the client
    // message.
    mDeleteMessage = deleteMessage;
    ::XSelectInput(mDisplay, mWindow, StructureNotifyMask | SubstructureNotifyMask);
    // The hints are set before mapping, so the window manager sees the fixed size when it first
    // places the window.
    holdSize(width, height);
    ::XMapWindow(mDisplay, mWindow);
    ::XSync(mDisplay, False);
}

EditorWindow::~EditorWindow()
{
    if (mDisplay == nullptr)
        return;
    if (mWindow != 0)
        ::XDestroyWindow(mDisplay, mWindow);
    ::XCloseDisplay(mDisplay);
    mErrors.reset();
}

void* EditorWindow::nativeView() const noexcept
{
    // The integer identifier is widened through uintptr_t before it becomes a pointer, so window
    // 0x1a00005 arrives as the pointer value 0x1a00005.
    return valid() ? reinterpret_cast<void*>(static_cast<uintptr_t>(mWindow)) : nullptr;
}

void EditorWindow::resize(int width, int height)
{
    // A size of zero or less is ignored here, unlike the constructor, which turns it into 1.
    if (!valid() || width <= 0 || height <= 0)
        return;
    // The window manager applies the hints it has to the request that follows, so the new ones go
    // first.
    holdSize(width, height);
    ::XResizeWindow(mDisplay, mWindow, static_cast<unsigned>(width), static_cast<unsigned>(height));
    ::XSync(mDisplay, False);
}

void EditorWindow::holdSize(int width, int height)
{
    // If the hints cannot be allocated, the window keeps the hints it had.
    XSizeHints* hints = ::XAllocSizeHints();
    if (hints == nullptr)
        return;
    // Only the smallest and largest sizes are set, and they are equal: holdSize(0, 300) gives
    // minimum and maximum 1 x 300, so the window manager can offer no other size.
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width > 0 ? width : 1;
    hints->min_height = hints->max_height = height > 0 ? height : 1;
    ::XSetWMNormalHints(mDisplay, mWindow, hints);
    ::XFree(hints);
}

int EditorWindow::childCount() const
{
    if (!valid())
        return 0;
    ::XSync(mDisplay, False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Only the number of direct children is needed; the list is freed at once, and a failed query
    // counts as 0.
    if (::XQueryTree(mDisplay, mWindow, &root, &parent, &children, &count) == 0)
        return 0;
    if (children != nullptr)
        ::XFree(children);
    return static_cast<int>(count);
}

void EditorWindow::exposeAll()
{
    if (!valid())
        return;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A width and height of 0 in XClearArea mean up to the window's edges, so each call covers a
    // whole window, and True asks the server for Expose events; only direct children are cleared,
    // then the window itself.
    if (::XQueryTree(mDisplay, mWindow, &root, &parent, &children, &count) != 0 && children != nullptr)
    {
        // Clearing a window without a background of its own changes none of its pixels; it only
        // makes the display send the exposures.
        for (unsigned i = 0; i < count; ++i)
            ::XClearArea(mDisplay, children[i], 0, 0, 0, 0, True);
        ::XFree(children);
    }
    ::XClearArea(mDisplay, mWindow, 0, 0, 0, 0, True);
    ::XSync(mDisplay, False);
}

std::vector<unsigned long> EditorWindow::pixels(int width, int height) const
{
    std::vector<unsigned long> values;
    if (!valid() || width <= 0 || height <= 0)
        return values;
    ::XSync(mDisplay, False);
    // A window that reaches past the screen's edge cannot be read; the server says so with an
    // error, which would otherwise end the program.
    static bool failed = false;
    // The flag is static because XSetErrorHandler takes a plain function, which a lambda can only
    // become without captures; it is reset on every call.
    failed = false;
    // The handler applies to the whole process, so the previous handler goes back as soon as the
    // sync has delivered any error from XGetImage.
    const auto previous = ::XSetErrorHandler(
        [](Display*, XErrorEvent*) -> int
        {
            failed = true;
            return 0;
        });
    XImage* image = ::XGetImage(mDisplay, mWindow, 0, 0, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), AllPlanes, ZPixmap);
    ::XSync(mDisplay, False);
    ::XSetErrorHandler(previous);
    // An image returned despite a reported error is thrown away, so the caller gets an empty
    // vector.
    if (failed && image != nullptr)
    {
        XDestroyImage(image);
        image = nullptr;
    }
    if (image == nullptr)
        return values;
    // Values are stored row by row: for 4 x 2 there are 8 values, and pixel (x, y) is at index y *
    // 4 + x.
    values.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            values.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return values;
}

void EditorWindow::size(int& width, int& height) const
{
    // The zeroes stay in place when there is no display or the attribute query fails.
    width = 0;
    height = 0;
    XWindowAttributes attributes;
    if (valid() && ::XGetWindowAttributes(mDisplay, mWindow, &attributes) != 0)
    {
        width = attributes.width;
        height = attributes.height;
    }
}

bool EditorWindow::run(int milliseconds, const std::function<void()>& idle)
{
    // With zero or negative milliseconds the loop never runs, and the method returns true without
    // calling idle.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        // Each pass reads every queued event before idle runs; valid() keeps an invalid window
        // from touching the display.
        while (valid() && ::XPending(mDisplay) > 0)
        {
            XEvent event;
            ::XNextEvent(mDisplay, &event);
            // Only a ClientMessage whose first long matches the delete atom ends the run; every
            // other event is read and dropped.
            if (event.type == ClientMessage &&
                static_cast<unsigned long>(event.xclient.data.l[0]) == mDeleteMessage)
                return false;
        }
        if (idle)
            idle();
        // Each pass sleeps 10 ms, so 100 ms gives about ten calls of idle, fewer when events take
        // time.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
