#pragma once

// The plug-in framework's message loop inside the module on Linux. On the platforms the format
// targets, the host's main thread runs the system's event loop, which also delivers the
// framework's messages (timers, asynchronous updates, the editor's window events). On Linux
// nothing in a host does that for a module, so the module runs the loop itself whenever the host
// idles: the data model's and the GUI's periodic wake-ups, which the host makes on its main
// thread, dispatch what is pending.
class ModuleMessageLoop final
{
public:
    ModuleMessageLoop() = delete;

    // A bound on the work of one wake-up, so that a steady stream of events (window events
    // while the user drags) cannot hold the host's main thread.
    static constexpr int maxRoundsPerWakeup = 64;

    // Runs the framework's event dispatch while anything is pending, at most limit rounds (each
    // delivers every message queued by then and the window events that have arrived, those the
    // display library has already read off the connection too), when called on the framework's
    // message thread (the thread that made the plug-in); elsewhere it does nothing. Answers how
    // many rounds delivered something.
    static int dispatchPending(int limit = maxRoundsPerWakeup);
};
