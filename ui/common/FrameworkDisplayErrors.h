#pragma once

#include <memory>
#include <string>

class XErrorReporter;

// While it lives, an X protocol error on the framework's own display connection is reported once
// per kind and the program goes on. The framework sets an X error handler only when it runs as an
// application, so in a plug-in's host, or in any program that shows the editor without being the
// framework's application, Xlib's default handler is in place and ends the process on any error.
// The framework makes requests that the server may refuse in the normal course of things: a
// window manager's atom asked for on a display without one, the tree of a window another client
// has just destroyed. Errors on other connections reach the handler that was there before.
// Does nothing where there is no X.
class FrameworkDisplayErrors final
{
public:
    // owner names the program or module in reports.
    explicit FrameworkDisplayErrors(std::string owner);
    ~FrameworkDisplayErrors();

    FrameworkDisplayErrors(const FrameworkDisplayErrors&) = delete;
    FrameworkDisplayErrors& operator=(const FrameworkDisplayErrors&) = delete;

private:
    std::unique_ptr<XErrorReporter> mReporter;
};
