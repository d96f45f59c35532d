#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// The stand-in host's command: loads the plug-in module, lets it describe itself and, with the
// render tool's command line, renders audio through it as an AAX host would. Reports go to out,
// every error is one line on err.
class AaxHostCommand final
{
public:
    AaxHostCommand() = delete;

    enum ExitCode
    {
        success = 0,
        failure = 1,
        usageError = 2
    };

    // arguments without the program name; defaultModule is used unless --module names another
    static int run(const juce::StringArray& arguments, const juce::String& defaultModule, std::ostream& out,
                   std::ostream& err);
};
