#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// The render tool's command: parses the arguments, applies the chosen settings to a fresh
// plug-in instance, renders, and writes the requested files. Reports go to out, and every
// error is one line on err.
class RenderCommand final
{
public:
    RenderCommand() = delete;

    enum ExitCode
    {
        success = 0,
        failure = 1,
        usageError = 2
    };

    // arguments without the program name
    static int run(const juce::StringArray& arguments, std::ostream& out, std::ostream& err);
};
