#pragma once

#include "AudioDeviceSelectorComponent.h"

namespace Velnor
{
// The check list of the system's MIDI inputs: a click in the tick column, a double click or the
// return key enables or disables that input in the device manager.
class AudioDeviceSelectorComponent::MidiInputSelectorComponentListBox final : public juce::ListBox,
                                                                              public juce::ListBoxModel
{
public:
    MidiInputSelectorComponentListBox(juce::AudioDeviceManager& deviceManager,
                                      const juce::String& noItemsText);
    ~MidiInputSelectorComponentListBox() override;

    // Re-reads the system's MIDI inputs.
    void updateDevices();

    // At least two rows high, at most preferredHeight unless two rows need more.
    int getBestHeight(int preferredHeight);

    // The "nothing here" text goes over the children: the list's viewport covers whatever the
    // list itself paints whenever the list's background is opaque.
    void paintOverChildren(juce::Graphics& g) override;

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked(int row, const juce::MouseEvent& e) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& e) override;
    void returnKeyPressed(int row) override;

private:
    void flipEnablement(int row);

    juce::AudioDeviceManager& deviceManager;
    const juce::String noItemsMessage;
    juce::Array<juce::MidiDeviceInfo> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiInputSelectorComponentListBox)
};
} // namespace Velnor
