#pragma once

#include "AudioDeviceSettingsPanel.h"
#include "CheckListBox.h"

namespace Velnor
{
// The check list of the current device's input or output channels (or of channel pairs). A
// click in the tick column, a double click or the return key switches the channel on or off,
// within the channel counts the application wants.
class AudioDeviceSettingsPanel::ChannelSelectorListBox final : public CheckListBox
{
public:
    enum BoxType
    {
        audioInputType,
        audioOutputType
    };

    ChannelSelectorListBox(const AudioDeviceSetupDetails& setupDetails, BoxType boxType,
                           const juce::String& noItemsText);
    ~ChannelSelectorListBox() override;

    // Re-reads the channel names of the current device.
    void refresh();

    // The height showing all rows, at least 2 and as many as fit into maxHeight.
    int getBestHeight(int maxHeight);

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;

private:
    // The current device's channel names, or pair names when the list offers pairs.
    juce::StringArray readRowNames() const;
    bool isInputList() const;
    // The channel set of a device setup this list shows and edits.
    juce::BigInteger& activeChannels(juce::AudioDeviceManager::AudioDeviceSetup& config) const;
    void flipEnablement(int row) override;

    const AudioDeviceSetupDetails setup;
    const BoxType type;
    juce::StringArray items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSelectorListBox)
};
} // namespace Velnor
