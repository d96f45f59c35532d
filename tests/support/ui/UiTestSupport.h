#pragma once

// What the user-interface tests share: the framework started once per test program (the test
// thread is the message thread), components painted off-screen, pictures kept as artefacts, and
// a way to let the message loop run for asynchronous work (menus, alerts, timers).

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tsbtest
{
// True when an X display is there (DISPLAY set): windows, menus and alerts can then really be
// shown. Tests that need one skip themselves without it; scripts/test gives them one.
bool hasDisplay();

// Paints the component and its children into a new ARGB image at the given scale, exactly as
// the framework would paint it on screen, without any window.
juce::Image renderComponent(juce::Component& component, float scale = 1.0f);

// Writes the image as a PNG into the build's artefact folder (build/artefacts/<name>.png) and
// returns the file. Tests keep pictures there for people to look at; nothing reads them back.
juce::File saveArtefact(const juce::Image& image, const juce::String& name);

// Runs the message loop until the condition holds or the time is up; answers the condition.
bool runMessageLoopUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the message loop for the given time.
void runMessageLoopFor(int milliseconds);
} // namespace tsbtest
