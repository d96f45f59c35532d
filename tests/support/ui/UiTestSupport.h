#pragma once

// What the user-interface tests share: the framework started once per test program (the test
// thread is the message thread), components painted off-screen, pictures kept as artefacts, and
// a way to let the message loop run for asynchronous work (menus, alerts, timers).

#include "WaitUntil.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <functional>
#include <string>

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

// Runs the message loop until the condition holds; fails, naming `what`, once `bound` has passed
// (far beyond what a loaded machine needs: see WaitUntil.h).
::testing::AssertionResult messageLoopUntil(const std::string& what, const std::function<bool()>& condition,
                                            std::chrono::milliseconds bound = generousWait);

// Runs the message loop until everything posted to it so far has been delivered (it delivers in
// the order things were posted), and what that posted in turn, a few turns deep (a menu's answer
// comes a turn after the menu closed, the action message it sends another turn later): what an
// action left for later (a button's triggerClick, an asynchronous notification, a dialog's
// answer) has then happened, or shown that it does not, however long the machine took.
::testing::AssertionResult deliverPostedMessages();

// Closes every popup menu still open and delivers what closing them posted (their answers).
::testing::AssertionResult closeMenus();
} // namespace tsbtest
