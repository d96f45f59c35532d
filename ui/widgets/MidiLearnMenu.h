#pragma once

// The right-click menu of the MIDI-learn widgets: "Learn" and "Clear Controllers". Choosing
// one broadcasts a text naming the widget's class, the request and the component's name; a
// MIDI mapper listening for action messages does the rest.

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::MidiLearn
{
enum MenuResult
{
    learn = 1,
    clearControllers = 2
};

// The message a menu result broadcasts: sender + " midiLearn paramName:" + name for "Learn",
// sender + " midiClear paramName:" + name for "Clear Controllers", and nothing for any other
// result (the menu dismissed).
juce::String messageFor(const juce::String& sender, int menuResult, const juce::String& componentName);

juce::PopupMenu createMenu();

template <typename Widget>
void broadcastMenuResult(int menuResult, Widget* widget)
{
    // The menu outlives the click; a widget deleted meanwhile has nobody left to speak for.
    if (widget == nullptr)
        return;

    const auto message = messageFor(Widget::midiLearnSender, menuResult, widget->getName());
    if (message.isNotEmpty())
        widget->sendActionMessage(message);
}

// Shows the menu asynchronously; the widget is referred to weakly until the result arrives.
template <typename Widget>
void showMenu(Widget& widget)
{
    createMenu().showMenuAsync(juce::PopupMenu::Options(), juce::ModalCallbackFunction::forComponent(
                                                               &broadcastMenuResult<Widget>, &widget));
}
} // namespace Velnor::MidiLearn
