#pragma once

#include "XErrorReporter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A top-level window on the X display named by DISPLAY, for the plug-in's editor to be put into,
// as a host gives its plug-ins a window of its own. Without a display the window is not valid
// and the editor gets no native view.
class EditorWindow final
{
public:
    EditorWindow(int width, int height, const char* title);
    ~EditorWindow();

    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    bool valid() const noexcept { return mDisplay != nullptr && mWindow != 0; }
    // The window as the plug-in's wrapper takes it: the X window identifier as a pointer.
    void* nativeView() const noexcept;

    // The X window identifier (0 without a display).
    unsigned long id() const noexcept { return mWindow; }
    // Gives the window this size and has the window manager keep it: the editor inside does not
    // follow its window, so a window that a person or a program resized from outside would show
    // strips beside the editor or cut it off. Only the editor changes the size, through this.
    void resize(int width, int height);
    // The window's current size as the server has it (0 x 0 without a display).
    void size(int& width, int& height) const;
    // Windows that others (the editor) have put inside this one, after the server has caught up.
    int childCount() const;
    // Tells this window and every window inside it (the editor's) that all of it must be drawn
    // again, as the display does when the window is uncovered.
    void exposeAll();
    // The pixel values of the window's top-left area, row by row (empty without a display).
    std::vector<unsigned long> pixels(int width, int height) const;
    // Answers the window's events for the given time, calling idle between them as a host's main
    // thread idles; closing the window ends it early (and answers false). Without a display only
    // idle runs.
    bool run(int milliseconds, const std::function<void()>& idle);

private:
    // Tells the window manager that the window takes this size and no other (the size hints'
    // smallest and largest size), as a host's plug-in window follows the plug-in's size alone.
    void holdSize(int width, int height);

    struct _XDisplay* mDisplay = nullptr;
    unsigned long mWindow = 0;
    unsigned long mDeleteMessage = 0;
    // A request the server refuses on the window's connection is reported, not the host's end.
    std::unique_ptr<XErrorReporter> mErrors;
};
