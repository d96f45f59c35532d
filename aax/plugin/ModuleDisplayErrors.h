#pragma once

// The module's answer to X protocol errors on Linux. The framework opens a display connection of
// its own for the plug-in's windows and sets an X error handler only when it runs as an
// application, so inside a host Xlib's default handler is in place, which ends the process on any
// error. The framework makes requests that the server may refuse: on a display without a window
// manager the window manager's atoms do not exist, and asking a new window whether it is
// minimised names one of them. From start-up to shut-down the module reports such an error on the
// framework's connection once and goes on; errors on the host's own connections reach the host's
// handler as before.
class ModuleDisplayErrors final
{
public:
    ModuleDisplayErrors() = delete;

    static void start();
    static void stop();
};
