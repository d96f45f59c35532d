#include "XErrorReporter.h"

#include <iostream>

std::string XErrorReporter::describe(const std::string& owner, const std::string& error,
                                     const std::string& request)
{
    return owner + ": the X server refused one of its requests (" + error + ", in " + request +
           "); going on without it (further errors of this kind are not reported)";
}

void XErrorReporter::reportOnStandardError(const std::string& text)
{
    std::cerr << text << std::endl;
}

#if defined(__linux__) && __has_include(<X11/Xlib.h>)

#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <utility>
#include <vector>

// The handler in front of the process's previous one, shared by the program's reporters.
struct XErrorReporterChain
{
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    using GetErrorText = int (*)(Display*, int, char*, int);
    using GetErrorDatabaseText = int (*)(Display*, const char*, const char*, const char*, char*, int);

    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }

    // Guarded by lock().
    static inline std::vector<XErrorReporter*> reporters;
    static inline void* library = nullptr;
    static inline SetErrorHandler setErrorHandler = nullptr;
    static inline GetErrorText getErrorText = nullptr;
    static inline GetErrorDatabaseText getErrorDatabaseText = nullptr;

    static inline std::atomic<XErrorHandler> previous{nullptr};

    static void add(XErrorReporter* reporter)
    {
        const std::scoped_lock guard(lock());
        reporters.push_back(reporter);
        if (reporters.size() > 1)
            return;
        if (library == nullptr && !openXlib())
            return;
        // Ours may still be in front, left there when the last reporter went.
        if (const auto before = setErrorHandler(handle); before != handle)
            previous = before;
    }

    static void remove(XErrorReporter* reporter)
    {
        const std::scoped_lock guard(lock());
        reporters.erase(std::remove(reporters.begin(), reporters.end(), reporter), reporters.end());
        if (!reporters.empty() || library == nullptr)
            return;
        const auto current = setErrorHandler(previous);
        if (current != handle)
        {
            // Another handler came in front of ours and may hand errors on to it: ours stays,
            // handing everything on, and Xlib stays open for it. So does the code of ours: a
            // host unloads a plug-in's module after its shut-down, and the handler in front would
            // then call into nothing.
            setErrorHandler(current);
            keepOurCodeLoaded();
            return;
        }
        previous = nullptr;
        ::dlclose(library);
        library = nullptr;
    }

    static void keepOurCodeLoaded()
    {
        Dl_info ours = {};
        if (::dladdr(reinterpret_cast<void*>(&handle), &ours) != 0 && ours.dli_fname != nullptr)
            ::dlopen(ours.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }

    static bool openXlib()
    {
        library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return false;
        setErrorHandler = reinterpret_cast<SetErrorHandler>(::dlsym(library, "XSetErrorHandler"));
        getErrorText = reinterpret_cast<GetErrorText>(::dlsym(library, "XGetErrorText"));
        getErrorDatabaseText =
            reinterpret_cast<GetErrorDatabaseText>(::dlsym(library, "XGetErrorDatabaseText"));
        if (setErrorHandler != nullptr && getErrorText != nullptr && getErrorDatabaseText != nullptr)
            return true;
        ::dlclose(library);
        library = nullptr;
        return false;
    }

    // The server's words for the error and the request, as Xlib's own handler prints them.
    static std::pair<std::string, std::string> texts(Display* display, const XErrorEvent& event)
    {
        char error[128] = {};
        getErrorText(display, event.error_code, error, sizeof error);
        const auto major = std::to_string(event.request_code);
        char request[128] = {};
        getErrorDatabaseText(display, "XRequest", major.c_str(), "", request, sizeof request);
        auto code = "request " + major;
        if (event.request_code >= 128)
            code += "." + std::to_string(event.minor_code);
        return {error, request[0] != '\0' ? std::string(request) + " (" + code + ")" : code};
    }

    static int handle(Display* display, XErrorEvent* event)
    {
        // Ours, put in front again of a handler that hands errors on to it, would see an error
        // that no reporter takes come round a second time: there it goes no further.
        static thread_local bool handling = false;
        if (handling)
            return 0;
        const struct Handling
        {
            Handling() { handling = true; }
            ~Handling() { handling = false; }
        } handlingNow;

        std::unique_lock guard(lock());
        for (auto* reporter : reporters)
        {
            if (!reporter->mClaim(display))
                continue;
            ++reporter->mTaken;
            const auto kind =
                std::make_tuple(static_cast<int>(event->error_code), static_cast<int>(event->request_code),
                                static_cast<int>(event->minor_code));
            if (!reporter->mReported.insert(kind).second)
                return 0;
            const auto [error, request] = texts(display, *event);
            const auto text = XErrorReporter::describe(reporter->mOwner, error, request);
            const auto report = reporter->mReport;
            guard.unlock();
            report(text);
            return 0;
        }
        guard.unlock();
        const auto next = previous.load();
        return next != nullptr ? next(display, event) : 0;
    }
};

XErrorReporter::XErrorReporter(std::string owner, Claim claim, Report report)
    : mOwner(std::move(owner)), mClaim(std::move(claim)), mReport(std::move(report))
{
    XErrorReporterChain::add(this);
}

XErrorReporter::~XErrorReporter()
{
    XErrorReporterChain::remove(this);
}

int XErrorReporter::errorsTaken() const
{
    const std::scoped_lock guard(XErrorReporterChain::lock());
    return mTaken;
}

#else

// Without Xlib there is no X error to take.
struct XErrorReporterChain
{
};

XErrorReporter::XErrorReporter(std::string owner, Claim claim, Report report)
    : mOwner(std::move(owner)), mClaim(std::move(claim)), mReport(std::move(report))
{
}

XErrorReporter::~XErrorReporter() = default;

int XErrorReporter::errorsTaken() const
{
    return 0;
}

#endif
