#include "ChannelSelectorListBox.h"

namespace Velnor
{
using ChannelList = AudioDeviceSettingsPanel::ChannelSelectorListBox;

ChannelList::ChannelSelectorListBox(const AudioDeviceSetupDetails& setupDetails, BoxType boxType,
                                    const juce::String& noItemsText)
    : CheckListBox(noItemsText), setup(setupDetails), type(boxType)
{
    refresh();
    setModel(this);
}

ChannelList::~ChannelSelectorListBox() = default;

void ChannelList::refresh()
{
    items.clear();

    if (auto* device = setup.manager->getCurrentAudioDevice())
    {
        items = type == audioInputType ? device->getInputChannelNames() : device->getOutputChannelNames();

        if (setup.useStereoPairs)
        {
            juce::StringArray pairs;
            for (int i = 0; i < items.size(); i += 2)
                pairs.add(i + 1 < items.size() ? getNameForChannelPair(items[i], items[i + 1])
                                               : items[i].trim());
            items = pairs;
        }
    }

    updateContent();
    repaint();
}

int ChannelList::getBestHeight(int maxHeight)
{
    const auto height = getRowHeight();
    return height * juce::jlimit(2, juce::jmax(2, maxHeight / height), getNumRows()) +
           getOutlineThickness() * 2;
}

int ChannelList::getNumRows()
{
    return items.size();
}

bool ChannelList::isRowEnabled(int row) const
{
    const auto config = setup.manager->getAudioDeviceSetup();
    const auto& channels = type == audioInputType ? config.inputChannels : config.outputChannels;
    return setup.useStereoPairs ? (channels[row * 2] || channels[row * 2 + 1]) : channels[row];
}

void ChannelList::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    g.fillAll(findColour(juce::ListBox::backgroundColourId));
    paintRow(g, items[row], isRowEnabled(row), width, height);
}

juce::String ChannelList::getNameForChannelPair(const juce::String& name1, const juce::String& name2)
{
    juce::String commonBit;
    for (int j = 0; j < name1.length(); ++j)
        if (name1.substring(0, j).equalsIgnoreCase(name2.substring(0, j)))
            commonBit = name1.substring(0, j);

    // Split only at a blank, so that "input 11" and "input 12" do not become "input 11 + 2".
    while (commonBit.isNotEmpty() && !juce::CharacterFunctions::isWhitespace(commonBit.getLastCharacter()))
        commonBit = commonBit.dropLastCharacters(1);

    return name1.trim() + " + " + name2.substring(commonBit.length()).trim();
}

void ChannelList::flipBit(juce::BigInteger& chans, int index, int minNumber, int maxNumber)
{
    const auto numActive = chans.countNumberOfSetBits();

    if (chans[index])
    {
        if (numActive > minNumber)
            chans.setBit(index, false);
        return;
    }

    // Switching one more on than allowed switches another off: the first one, or the last
    // when the new one comes before it.
    if (numActive >= maxNumber)
    {
        const auto firstActive = chans.findNextSetBit(0);
        chans.clearBit(index > firstActive ? firstActive : chans.getHighestBit());
    }
    chans.setBit(index, true);
}

void ChannelList::flipEnablement(int row)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    auto config = setup.manager->getAudioDeviceSetup();
    const auto isInput = type == audioInputType;
    auto& channels = isInput ? config.inputChannels : config.outputChannels;
    (isInput ? config.useDefaultInputChannels : config.useDefaultOutputChannels) = false;
    const auto minNumber = isInput ? setup.minNumInputChannels : setup.minNumOutputChannels;
    const auto maxNumber = isInput ? setup.maxNumInputChannels : setup.maxNumOutputChannels;

    if (setup.useStereoPairs)
    {
        juce::BigInteger pairs;
        for (int i = 0; i < 256; i += 2)
            pairs.setBit(i / 2, channels[i] || channels[i + 1]);

        flipBit(pairs, row, minNumber / 2, maxNumber / 2);

        for (int i = 0; i < 256; ++i)
            channels.setBit(i, pairs[i / 2]);
    }
    else
    {
        flipBit(channels, row, minNumber, maxNumber);
    }

    setup.manager->setAudioDeviceSetup(config, true);
}
} // namespace Velnor
