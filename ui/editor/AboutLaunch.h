#pragma once

#include "AboutContent.h"
#include "AboutDialogWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Trivane::About
{
// Opens the About box over the editor: a borderless, always-on-top modal window just the size
// of its content, centred on the editor, that deletes itself when it closes (a click on it,
// Escape, or the loss of the keyboard focus). Returns the window, which owns itself.
template <typename Editor>
DialogWindow* launch(Editor& editor, bool showExtraCredit)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = {};
    options.escapeKeyTriggersCloseButton = true;
    options.content.setOwned(new Content<Editor>(editor, showExtraCredit));
    options.dialogBackgroundColour = juce::Colours::black;
    options.componentToCentreAround = &editor;
    options.useNativeTitleBar = false;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;

    auto* window = new DialogWindow(options.dialogTitle, options.dialogBackgroundColour,
                                    options.escapeKeyTriggersCloseButton, true,
                                    juce::Component::getApproximateScaleFactorForComponent(&editor));
    window->setUsingNativeTitleBar(false);
    window->setAlwaysOnTop(true);
    // No title bar before the content goes in, so that the window is fitted round the content
    // alone; taken away afterwards it would leave its height to the content.
    window->setTitleBarHeight(0);
    window->setContentOwned(options.content.release(), true);
    window->centreAroundComponent(&editor, window->getWidth(), window->getHeight());
    window->setResizable(false, false);
    window->enterModalState(true, nullptr, true);
    return window;
}
} // namespace Velnor::Trivane::About
