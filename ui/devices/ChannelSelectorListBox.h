#pragma once

#include "AudioDeviceSettingsPanel.h"

namespace Velnor
{
// The check list of the current device's input or output channels (or of channel pairs). A
// click in the tick column, a double click or the return key switches the channel on or off,
// within the channel counts the application wants.
class AudioDeviceSettingsPanel::ChannelSelectorListBox final : public juce::ListBox, public juce::ListBoxModel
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

    // The "nothing here" text goes over the children: the list's viewport covers whatever the
    // list itself paints whenever the list's background is opaque.
    void paintOverChildren(juce::Graphics& g) override;

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked(int row, const juce::MouseEvent& e) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& e) override;
    void returnKeyPressed(int row) override;

private:
    static juce::String getNameForChannelPair(const juce::String& name1, const juce::String& name2);
    static void flipBit(juce::BigInteger& chans, int index, int minNumber, int maxNumber);
    bool isRowEnabled(int row) const;
    void flipEnablement(int row);

    const AudioDeviceSetupDetails setup;
    const BoxType type;
    const juce::String noItemsMessage;
    juce::StringArray items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ChannelSelectorListBox)
};
} // namespace Velnor
