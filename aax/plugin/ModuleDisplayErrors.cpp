#include "ModuleDisplayErrors.h"

#include "AAX_Init.h"
#include "JucePluginDefines.h"
#include "XErrorReporter.h"

#include <memory>

// The framework's display connection is declared with the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

namespace
{
std::unique_ptr<XErrorReporter> reporter;

bool isFrameworkDisplay(_XDisplay* display)
{
    const auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr && windowSystem->getDisplay() == display;
}
} // namespace

void ModuleDisplayErrors::start()
{
    if (reporter == nullptr)
        reporter = std::make_unique<XErrorReporter>(JucePlugin_Name, isFrameworkDisplay);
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

#else

void ModuleDisplayErrors::start() {}

void ModuleDisplayErrors::stop() {}

#endif
