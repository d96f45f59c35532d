#include "FakeDesktopPrograms.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// In the system's temporary folder, never in a home folder, so that the program is safe to run
// by hand.
const juce::File& folder()
{
    static const auto programs = juce::File::createTempFile("desktop-programs");
    return programs;
}

juce::File callLog()
{
    return folder().getChildFile("calls.log");
}

class OnlyFakePrograms final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (const char* path = std::getenv("PATH"))
            previousPath = path;
        folder().createDirectory();
        // The overwrite flag is 1, and the path names only this folder, so no system program can
        // be found by bare name.
        setenv("PATH", folder().getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        // If PATH was unset at start, previousPath is empty and PATH is set to an empty string
        // here.
        setenv("PATH", previousPath.toRawUTF8(), 1);
        folder().deleteRecursively();
    }

private:
    juce::String previousPath;
};

// Registered during static initialisation, so the environment is in place before the first test;
// the test framework takes ownership of the object.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new OnlyFakePrograms);
} // namespace

void FakeDesktopPrograms::install(const juce::String& program, int exitCode)
{
    const auto script = folder().getChildFile(program);
    // Each start appends one line holding "$1" to the log; the log path is single-quoted inside
    // the script.
    script.replaceWithText("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + callLog().getFullPathName() +
                               "'\nexit " + juce::String(exitCode) + "\n",
                           false, false, "\n");
    script.setExecutePermission(true);
}

void FakeDesktopPrograms::installUnstartable(const juce::String& program)
{
    const auto script = folder().getChildFile(program);
    // The shebang names an interpreter file that never exists, so the system fails to start the
    // script although it is executable.
    script.replaceWithText("#!" + folder().getChildFile("no-such-interpreter").getFullPathName() + "\n",
                           false, false, "\n");
    script.setExecutePermission(true);
}

void FakeDesktopPrograms::remove(const juce::String& program)
{
    folder().getChildFile(program).deleteFile();
}

juce::StringArray FakeDesktopPrograms::calls()
{
    juce::StringArray lines;
    // A missing log loads as an empty string, which gives no calls; removeEmptyStrings drops the
    // empty line after the last newline.
    lines.addLines(callLog().loadFileAsString());
    lines.removeEmptyStrings();
    return lines;
}

void FakeDesktopPrograms::forgetCalls()
{
    callLog().deleteFile();
}
