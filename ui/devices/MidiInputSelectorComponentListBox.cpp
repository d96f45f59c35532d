#include "MidiInputSelectorComponentListBox.h"

#include "CheckListRow.h"

namespace Velnor
{
using MidiInputList = AudioDeviceSelectorComponent::MidiInputSelectorComponentListBox;

MidiInputList::MidiInputSelectorComponentListBox(juce::AudioDeviceManager& dm,
                                                 const juce::String& noItemsText)
    : juce::ListBox({}, nullptr), deviceManager(dm), noItemsMessage(noItemsText)
{
    updateDevices();
    setModel(this);
    setOutlineThickness(1);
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

void MidiInputList::paintOverChildren(juce::Graphics& g)
{
    juce::ListBox::paintOverChildren(g);
    if (items.isEmpty())
        CheckListRow::paintEmptyMessage(g, *this, noItemsMessage);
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
    CheckListRow::paint(g, *this, item.name, deviceManager.isMidiInputDeviceEnabled(item.identifier), width,
                        height);
}

void MidiInputList::listBoxItemClicked(int row, const juce::MouseEvent& e)
{
    selectRow(row);
    if (e.x < CheckListRow::tickColumnWidth(*this))
        flipEnablement(row);
}

void MidiInputList::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    flipEnablement(row);
}

void MidiInputList::returnKeyPressed(int row)
{
    flipEnablement(row);
}

void MidiInputList::flipEnablement(int row)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    const auto identifier = items[row].identifier;
    deviceManager.setMidiInputDeviceEnabled(identifier, !deviceManager.isMidiInputDeviceEnabled(identifier));
}
} // namespace Velnor
