#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the device-settings check lists (channels, MIDI inputs) share: a row is a tick box in a
// column as wide as the row is high, then the item's name; an empty list says so in grey.
namespace Velnor::CheckListRow
{
// Width of the tick column of the list's rows; a click left of it flips the row.
int tickColumnWidth(const juce::ListBox& list);

// The tick box (ticked when the item is enabled) and the name, dimmed when not enabled.
void paint(juce::Graphics& g, juce::ListBox& list, const juce::String& name, bool enabled, int width,
           int height);

// When the list has no rows: the message in grey, centred in the upper half.
void paintEmptyMessage(juce::Graphics& g, const juce::ListBox& list, const juce::String& message);
} // namespace Velnor::CheckListRow
