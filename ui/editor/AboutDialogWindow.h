#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Trivane::About
{
// The About box's borderless window: it closes as soon as it loses the keyboard focus, as a
// click into another window does, and on Escape.
class DialogWindow final : public juce::DialogWindow
{
public:
    DialogWindow(const juce::String& title, juce::Colour background, bool escapeCloses, bool addToDesktop,
                 float scale);
    ~DialogWindow() override;

    void focusLost(FocusChangeType cause) override;
    // A real Escape key reaches the box as the shortcut of the framework's close button (which
    // has no room to show here), and the framework leaves that button's work to its subclasses.
    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DialogWindow)
};
} // namespace Velnor::Trivane::About
