/*
 * On X builds, installs a reporter that handles errors only on the framework's display connection;
 * elsewhere the constructor ignores its argument and holds no reporter.
 */
#include "FrameworkDisplayErrors.h"

#include "XErrorReporter.h"

// The framework's display connection is declared with the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD

namespace
{
bool isFrameworkDisplay(_XDisplay* display)
{
    // Looked up without creating a window system, so before the framework opens its display no
    // connection matches.
    const auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr && windowSystem->getDisplay() == display;
}
} // namespace

FrameworkDisplayErrors::FrameworkDisplayErrors(std::string owner)
    : mReporter(std::make_unique<XErrorReporter>(std::move(owner), isFrameworkDisplay))
{
}

#else

FrameworkDisplayErrors::FrameworkDisplayErrors(std::string) {}

#endif

FrameworkDisplayErrors::~FrameworkDisplayErrors() = default;
