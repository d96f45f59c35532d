/*
 * Builds the two-item MIDI-learn popup and turns a chosen item id into the broadcast text. Any
 * other id, including 0 when the menu is dismissed, gives an empty string, which the broadcasting
 * template then does not send.
 */
#include "MidiLearnMenu.h"

namespace Velnor::MidiLearn
{
juce::String messageFor(const juce::String& sender, int menuResult, const juce::String& componentName)
{
    switch (menuResult)
    {
    case learn:
        return sender + " midiLearn paramName:" + componentName;
    case clearControllers:
        return sender + " midiClear paramName:" + componentName;
    default:
        return {};
    }
}

juce::PopupMenu createMenu()
{
    juce::PopupMenu menu;
    menu.addItem(learn, "Learn", true, false);
    menu.addSeparator();
    menu.addItem(clearControllers, "Clear Controllers", true, false);
    return menu;
}
} // namespace Velnor::MidiLearn
