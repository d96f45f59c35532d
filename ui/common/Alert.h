#pragma once

// The alerts of the user interface: asynchronous message boxes of the system, shown through the
// framework. Every function returns at once; the box appears on the message thread and, once
// the user has closed it, calls the callback (when there is one) with the zero-based position
// of the pressed button. Callers take 0 as the affirmative answer and anything else as a
// refusal. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velnor::Alert
{
using Callback = std::function<void(int)>;

// One "OK" button (result 0). component: the box's owner window, or none.
void show(const juce::String& title, const juce::String& message, juce::Component* component,
          Callback callback, juce::MessageBoxIconType iconType);

// A question with "YES" (result 0) and "NO" (result 1).
void askYesNo(const juce::String& title, const juce::String& message, juce::Component* component,
              Callback callback);

// A preset written by a newer version of the product; title: the preset's name as the caller
// gives it.
void showNewerPresetVersion(const juce::String& title, juce::Component* component, Callback callback);

// Asks before the named preset is overwritten; 0 means overwrite.
void confirmPresetOverwrite(const juce::String& presetName, juce::Component* component, Callback callback);

void showUserManualNotFound(juce::Component* component);

// The system could not open a file, folder or web address; what: its full path or address.
void showCannotOpen(const juce::String& what, juce::Component* component);
void showImpulseResponsePathTooLong(juce::Component* component);
void showImpulseResponseFormatNotRecognised(juce::Component* component);
} // namespace Velnor::Alert
