#include "AboutDialogWindow.h"

namespace Velnor::Trivane::About
{
DialogWindow::DialogWindow(const juce::String& title, juce::Colour background, bool escapeCloses,
                           bool addToDesktop, float scale)
    : juce::DialogWindow(title, background, escapeCloses, addToDesktop, scale)
{
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::focusLost(FocusChangeType)
{
    // Only while this box is the foremost modal window: focus that moves into something shown
    // over it must not close whatever else is modal.
    if (isCurrentlyModal())
        exitModalState(0);
}

void DialogWindow::closeButtonPressed()
{
    exitModalState(0);
}
} // namespace Velnor::Trivane::About
