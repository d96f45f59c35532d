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

    // The window goes onto the desktop only once it is made up, where and as large as it stays.
    // Each change of place or size of a window already there is a request that the window
    // manager grants when it gets round to it, and the framework takes the window's bounds from
    // the display whenever it hears of one: on a busy machine it heard of the first (the smallest
    // document window, 128 x 128 in the corner) while the later ones still waited, and the box
    // stayed a small square in the corner. Always-on-top set on a window already there would
    // also make the framework build it anew.
    auto* window = new DialogWindow(options.dialogTitle, options.dialogBackgroundColour,
                                    options.escapeKeyTriggersCloseButton, false,
                                    juce::Component::getApproximateScaleFactorForComponent(&editor));
    window->setUsingNativeTitleBar(false);
    window->setAlwaysOnTop(true);
    // No title bar before the content goes in, so that the window is fitted round the content
    // alone; taken away afterwards it would leave its height to the content.
    window->setTitleBarHeight(0);
    window->setContentOwned(options.content.release(), true);
    window->centreAroundComponent(&editor, window->getWidth(), window->getHeight());
    window->setResizable(false, false);
    // Visible before it goes onto the desktop, so that the framework draws its first picture there
    // and then: after a window's first picture the framework asks for the window's place once
    // more, as it then believes it to be. Drawn later, that belief could be what the display said
    // while the window manager framed the window (the frame still in the corner of the screen),
    // and the box was asked into the corner for good.
    window->setVisible(true);
    window->addToDesktop();
    window->enterModalState(true, nullptr, true);
    return window;
}
} // namespace Velnor::Trivane::About
