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
    static juce::String getNameForChannelPair(const juce::String& name1, const juce::String& name2);
    static void flipBit(juce::BigInteger& chans, int index, int minNumber, int maxNumber);
    bool isRowEnabled(int row) const;
    void flipEnablement(int row) override;

    const AudioDeviceSetupDetails setup;
    const BoxType type;
    juce::StringArray items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSelectorListBox)
};
} // namespace Velnor
