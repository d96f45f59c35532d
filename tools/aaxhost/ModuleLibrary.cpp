#include "ModuleLibrary.h"

#include <cstring>

#include <dlfcn.h>

namespace aaxhost
{
ModuleLibrary::ModuleLibrary(const std::string& path)
{
    // The loader looks a name without a slash up in the system's library folders; the module is
    // the file named, so a bare name is one in the current folder. Local binding keeps the
    // module's symbols out of every later lookup in this process.
    const auto file = path.find('/') == std::string::npos ? "./" + path : path;
    mHandle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (mHandle == nullptr)
    {
        const char* reason = ::dlerror();
        mError = reason != nullptr ? reason : "cannot load " + path;
        return;
    }
    mLoaded = resolve("ACFRegisterPlugin", registerPlugin) &&
              resolve("ACFRegisterComponent", registerComponent) &&
              resolve("ACFGetClassFactory", getClassFactory) && resolve("ACFCanUnloadNow", canUnloadNow) &&
              resolve("ACFStartup", startup) && resolve("ACFShutdown", shutdown) &&
              resolve("ACFGetSDKVersion", getSDKVersion);
}

ModuleLibrary::~ModuleLibrary()
{
    if (mHandle != nullptr)
        ::dlclose(mHandle);
}

template <typename Procedure>
bool ModuleLibrary::resolve(const char* name, Procedure& procedure)
{
    void* const symbol = ::dlsym(mHandle, name);
    if (symbol == nullptr)
    {
        mError = std::string("the module does not export ") + name;
        return false;
    }
    static_assert(sizeof procedure == sizeof symbol, "entry points are plain function pointers");
    std::memcpy(&procedure, &symbol, sizeof procedure);
    return true;
}
} // namespace aaxhost
