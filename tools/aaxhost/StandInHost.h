#pragma once

#include "CACFInterfacePtr.h"
#include "Description.h"
#include "FakeHostServices.h"
#include "HostDescriptionHost.h"
#include "ModuleLibrary.h"
#include "PluginInstance.h"

#include <memory>
#include <optional>
#include <string>

namespace aaxhost
{
// A stand-in for an AAX host: loads a module, starts it, lets it describe itself into objects
// that record everything, makes instances of what it described, and shuts it down again.
class StandInHost final
{
public:
    struct Settings
    {
        // Without a value the host offers no description services at all.
        std::optional<StemFormatSupport> stemFormats;
        // Whether registration may hand back the plug-in definition.
        bool offersPluginDefinition = true;
    };

    explicit StandInHost(const std::string& modulePath);
    StandInHost(const std::string& modulePath, Settings settings);
    ~StandInHost();

    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    ModuleLibrary& module() noexcept { return mModule; }
    // Trace lines and assertion reports the module sent while started.
    FakeHostServices& services() const noexcept { return *mServices.get(); }

    acfResult startup();
    acfResult registerPlugin();
    acfResult shutdown();
    acfResult canUnloadNow();

    const Description& description() const noexcept { return *mDescription; }
    // An instance of the component at the given positions of the description, not yet created.
    std::unique_ptr<PluginInstance> makeInstance(size_t effect, size_t component, AAX_CSampleRate sampleRate,
                                                 int32_t maxBlockSize = 1024) const;

private:
    ModuleLibrary mModule;
    Settings mSettings;
    std::shared_ptr<Description> mDescription;
    CACFInterfacePtr<FakeHostServices> mServices;
    bool mStarted = false;
};
} // namespace aaxhost
