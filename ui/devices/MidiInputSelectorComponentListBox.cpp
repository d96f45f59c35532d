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
    const auto extra = getOutlineThickness() * 2;
    return juce::jmax(getRowHeight() * 2 + extra,
                      juce::jmin(getRowHeight() * getNumRows() + extra, preferredHeight));
}

int MidiInputList::getNumRows()
{
    return items.size();
}

void MidiInputList::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    if (rowIsSelected)
        g.fillAll(findColour(juce::TextEditor::highlightColourId).withMultipliedAlpha(0.3f));

    const auto& item = items.getReference(row);
    paintRow(g, item.name, deviceManager.isMidiInputDeviceEnabled(item.identifier), width, height);
}

void MidiInputList::flipEnablement(int row)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    const auto identifier = items[row].identifier;
    deviceManager.setMidiInputDeviceEnabled(identifier, !deviceManager.isMidiInputDeviceEnabled(identifier));
}
} // namespace Velnor
