#include "MidiInputSelectorComponentListBox.h"

namespace Velnor
{
using MidiInputList = AudioDeviceSelectorComponent::MidiInputSelectorComponentListBox;

MidiInputList::MidiInputSelectorComponentListBox(juce::AudioDeviceManager& dm,
                                                 const juce::String& noItemsText)
    : CheckListBox(noItemsText), deviceManager(dm)
{
    updateDevices();
    setModel(this);
}

MidiInputList::~MidiInputSelectorComponentListBox() = default;

void MidiInputList::updateDevices()
{
    items = juce::MidiInput::getAvailableDevices();
}

int MidiInputList::getBestHeight(int preferredHeight)
{
    // Two rows even when empty, so the "no inputs" text has room; all rows when they fit.
    const auto allRows = juce::jmin(heightOfRows(getNumRows()), preferredHeight);
    return juce::jmax(heightOfRows(2), allRows);
}

int MidiInputList::getNumRows()
{
    return items.size();
}

bool MidiInputList::isInputOn(int row) const
{
    return deviceManager.isMidiInputDeviceEnabled(items.getReference(row).identifier);
}

void MidiInputList::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    // A light wash only: the tick, not the selection, shows whether the input is on.
    if (rowIsSelected)
        g.fillAll(findColour(juce::TextEditor::highlightColourId).withMultipliedAlpha(0.3f));

    paintRow(g, items.getReference(row).name, isInputOn(row), width, height);
}

void MidiInputList::flipEnablement(int row)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    deviceManager.setMidiInputDeviceEnabled(items.getReference(row).identifier, !isInputOn(row));
}
} // namespace Velnor
