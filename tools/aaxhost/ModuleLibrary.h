#pragma once

#include "acfbasetypes.h"

#include <string>

class IACFUnknown;

namespace aaxhost
{
// A plug-in module loaded into the stand-in host, and its seven entry points. The module stays
// loaded until this object is destroyed.
class ModuleLibrary final
{
public:
    using RegisterPluginProc = acfResult (*)(IACFUnknown*, void**);
    using RegisterComponentProc = acfResult (*)(IACFUnknown*, acfUInt32, void**);
    using GetClassFactoryProc = acfResult (*)(IACFUnknown*, const acfCLSID&, const acfIID&, void**);
    using HostObjectProc = acfResult (*)(IACFUnknown*);
    using GetSDKVersionProc = acfResult (*)(acfUInt64*);

    // Loads the module from the file at path (relative to the current folder, also as a bare
    // name); loaded() tells whether that and every entry point succeeded.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();

    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    bool loaded() const noexcept { return mLoaded; }
    // Why loading failed, empty when it did not.
    const std::string& error() const noexcept { return mError; }

    RegisterPluginProc registerPlugin = nullptr;
    RegisterComponentProc registerComponent = nullptr;
    GetClassFactoryProc getClassFactory = nullptr;
    HostObjectProc canUnloadNow = nullptr;
    HostObjectProc startup = nullptr;
    HostObjectProc shutdown = nullptr;
    GetSDKVersionProc getSDKVersion = nullptr;

private:
    template <typename Procedure>
    bool resolve(const char* name, Procedure& procedure);

    void* mHandle = nullptr;
    bool mLoaded = false;
    std::string mError;
};
} // namespace aaxhost
