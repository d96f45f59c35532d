/*
 * Points HOME and the XDG config, data and cache folders at a fresh temporary folder for the whole
 * test program, before default-priority static objects are built, and deletes that folder at exit;
 * temporaryHome() returns its path.
 */
#include "TemporaryHome.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
class ScopedTemporaryHome final
{
public:
    ScopedTemporaryHome()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tsb-home-XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder; aborting on
        // failure stops tests from running with HOME left unchanged.
        if (mkdtemp(pattern.data()) == nullptr)
        {
            std::perror("cannot create a temporary HOME");
            std::abort();
        }
        path = pattern;
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (path + "/.cache").c_str(), 1);
    }

    ~ScopedTemporaryHome()
    {
        // Errors are swallowed, as a destructor at program exit has nowhere to report them.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    ScopedTemporaryHome(const ScopedTemporaryHome&) = delete;
    ScopedTemporaryHome& operator=(const ScopedTemporaryHome&) = delete;

    std::string path;
};

// Priority 101 runs before every static object of default priority in the program,
// the libraries linked into it included.
__attribute__((init_priority(101))) ScopedTemporaryHome scopedTemporaryHome;
} // namespace

const std::string& temporaryHome()
{
    return scopedTemporaryHome.path;
}
