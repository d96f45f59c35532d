#include "AAX_Init.h"
#include "FrameworkDisplayErrors.h"
#include "JucePluginDefines.h"

#include <memory>

// The module's answer to X protocol errors on Linux. The framework opens a display connection of
// its own for the plug-in's windows and sets an X error handler only when it runs as an
// application, so inside a host Xlib's default handler is in place, which ends the process on any
// error. From start-up to shut-down the module reports such an error on the framework's
// connection once and goes on; errors on the host's own connections reach the host's handler as
// before.
namespace
{
std::unique_ptr<FrameworkDisplayErrors> displayErrors;
} // namespace

void AAXPlatformStartup()
{
    if (displayErrors == nullptr)
        displayErrors = std::make_unique<FrameworkDisplayErrors>(JucePlugin_Name);
}

void AAXPlatformShutdown()
{
    displayErrors.reset();
}
