#pragma once

#include "AudioDeviceSelectorComponent.h"
#include "CheckListBox.h"

namespace Velnor
{
// The check list of the system's MIDI inputs: a click in the tick column, a double click or the
// return key enables or disables that input in the device manager.
class AudioDeviceSelectorComponent::MidiInputSelectorComponentListBox final : public CheckListBox
{
public:
    MidiInputSelectorComponentListBox(juce::AudioDeviceManager& deviceManager,
                                      const juce::String& noItemsText);
    ~MidiInputSelectorComponentListBox() override;

    // Re-reads the system's MIDI inputs.
    void updateDevices();

    // At least two rows high, at most preferredHeight unless two rows need more.
    int getBestHeight(int preferredHeight);

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;

private:
    bool isInputOn(int row) const;
    void flipEnablement(int row) override;

    juce::AudioDeviceManager& deviceManager;
    juce::Array<juce::MidiDeviceInfo> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiInputSelectorComponentListBox)
};
} // namespace Velnor
