#pragma once

#include <functional>
#include <set>
#include <string>
#include <tuple>

struct _XDisplay;

// Keeps an X protocol error on a program's own display connections from ending the whole
// process. Xlib's own error handler prints the error and exits, and it is the one in place in a
// plug-in's host unless the host set another: a request the server refuses (a window-manager
// atom asked for on a display that runs no window manager) would otherwise take the host down
// with the plug-in.
//
// Xlib keeps one error handler per process. The first reporter of a program puts a handler in
// front of the one in place; an error on a connection that a reporter claims is reported once
// per kind (error, request) and the program goes on, an error on any other connection goes on
// to the handler that was there before, so the host's own handling stays as it was. When the
// last reporter goes, that handler is put back, unless another has been put in front of ours
// meanwhile (which may hand errors on to ours: ours then stays, only handing them on).
//
// Xlib is reached at run time, so a program or module using this needs no link to it and runs
// where there is none (then a reporter does nothing). Reporters are made and dropped on one
// thread at a time; errors may arrive on any thread.
class XErrorReporter final
{
public:
    // Whether a display connection is the owner's.
    using Claim = std::function<bool(_XDisplay*)>;
    using Report = std::function<void(const std::string&)>;

    // owner names the program or module in reports; report receives each report (standard error
    // unless the caller wants it elsewhere).
    XErrorReporter(std::string owner, Claim claim, Report report = reportOnStandardError);
    ~XErrorReporter();

    XErrorReporter(const XErrorReporter&) = delete;
    XErrorReporter& operator=(const XErrorReporter&) = delete;

    // Errors on the owner's connections taken so far, reported or not.
    int errorsTaken() const;

    static void reportOnStandardError(const std::string& text);

    // What a report says: the owner, the server's words for the error, the request it refused.
    static std::string describe(const std::string& owner, const std::string& error,
                                const std::string& request);

private:
    friend struct XErrorReporterChain;

    const std::string mOwner;
    const Claim mClaim;
    const Report mReport;
    // Error code, major and minor request code of each kind reported.
    std::set<std::tuple<int, int, int>> mReported;
    int mTaken = 0;
};
