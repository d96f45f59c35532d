#pragma once

#include <juce_core/juce_core.h>

// The editor tests' desktop. From the start of the test program its program search path holds
// only a folder of stand-ins the tests write, so no test ever starts a real opener (xdg-open,
// a browser) or an external file dialog: the framework looks for zenity and kdialog on the
// path once, and shows its own dialog when it finds neither.
class FakeDesktopPrograms final
{
public:
    FakeDesktopPrograms() = delete;

    // Puts a stand-in for program on the path: it notes the argument it was given and ends at
    // once with exitCode.
    static void install(const juce::String& program, int exitCode);
    // Puts a program on the path that the system cannot start (its interpreter is missing).
    static void installUnstartable(const juce::String& program);
    static void remove(const juce::String& program);

    // The argument of every start of a stand-in, oldest first.
    static juce::StringArray calls();
    static void forgetCalls();
};
