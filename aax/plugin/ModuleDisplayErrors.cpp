#include "ModuleDisplayErrors.h"

#include "AAX_Init.h"
#include "FrameworkDisplayErrors.h"
#include "JucePluginDefines.h"

#include <memory>

namespace
{
std::unique_ptr<FrameworkDisplayErrors> reporter;
} // namespace

void ModuleDisplayErrors::start()
{
    if (reporter == nullptr)
        reporter = std::make_unique<FrameworkDisplayErrors>(JucePlugin_Name);
}

void ModuleDisplayErrors::stop()
{
    reporter.reset();
}

void AAXPlatformStartup()
{
    ModuleDisplayErrors::start();
}

void AAXPlatformShutdown()
{
    ModuleDisplayErrors::stop();
}
