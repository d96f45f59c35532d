#include "ModuleLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

// A program of its own: nothing else in it may hold the module loaded.
namespace
{
// Xlib's handler type, without its headers: the program never talks to a display.
using ErrorHandler = int (*)(void*, void*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

int hostsHandler(void*, void*)
{
    return 0;
}
} // namespace

// The module puts an X error handler in front at start-up. A host that puts its own in front of
// that one afterwards may hand errors on to the module's; when the module shuts down and the host
// unloads it, that handler must still be there to call.
TEST(ModuleUnload, TheModuleStaysLoadedWhileAHostsXErrorHandlerMayCallIntoIt)
{
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xlib == nullptr)
        GTEST_SKIP() << "no Xlib";
    const auto setErrorHandler = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler"));
    ASSERT_NE(setErrorHandler, nullptr);

    ErrorHandler modules = nullptr;
    {
        aaxhost::ModuleLibrary module(TSB_AAX_MODULE_PATH);
        ASSERT_TRUE(module.loaded()) << module.error();
        ASSERT_EQ(module.startup(nullptr), 0);
        modules = setErrorHandler(hostsHandler);
        ASSERT_EQ(module.shutdown(nullptr), 0);
    }

    EXPECT_NE(::dlopen(TSB_AAX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD), nullptr)
        << "the module was unloaded while the host's handler may still hand errors on to its handler";
    setErrorHandler(modules);
}
