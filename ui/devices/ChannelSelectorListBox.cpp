/*
 * Shows the current device's input or output channel names, or pair names, as check-list rows and
 * turns clicks into new channel sets for the device manager. Row names are read only by refresh,
 * while ticks are read from the manager's setup at every paint, so a new channel set shows on the
 * next repaint but a new device needs refresh. flipEnablement copies the manager's setup, edits
 * one channel set through ChannelSelection and hands the whole setup back.
 */
#include "ChannelSelectorListBox.h"

#include "ChannelSelection.h"

namespace Velnor
{
using ChannelList = AudioDeviceSettingsPanel::ChannelSelectorListBox;

ChannelList::ChannelSelectorListBox(const AudioDeviceSetupDetails& setupDetails, BoxType boxType,
                                    const juce::String& noItemsText)
    : CheckListBox(noItemsText), setup(setupDetails), type(boxType)
{
    // refresh runs before setModel, so the rows are already there when the list first asks its
    // model.
    refresh();
    setModel(this);
}

ChannelList::~ChannelSelectorListBox() = default;

void ChannelList::refresh()
{
    items = readRowNames();
    updateContent();
    repaint();
}

juce::StringArray ChannelList::readRowNames() const
{
    // No current device gives no rows, and the list then shows its no-items text.
    auto* device = setup.manager->getCurrentAudioDevice();
    if (device == nullptr)
        return {};

    const auto names = isInputList() ? device->getInputChannelNames() : device->getOutputChannelNames();
    return setup.useStereoPairs ? ChannelSelection::pairUp(names) : names;
}

int ChannelList::getBestHeight(int maxHeight)
{
    // Never fewer than two rows, so an empty or one-channel list still reads as a list.
    const auto rowsThatFit = juce::jmax(2, maxHeight / getRowHeight());
    // Row height 20 and maxHeight 50 fit 2 rows; 5 channels then get the height of 2 rows, and 1
    // channel still gets 2.
    return heightOfRows(juce::jlimit(2, rowsThatFit, getNumRows()));
}

int ChannelList::getNumRows()
{
    return items.size();
}

void ChannelList::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    auto config = setup.manager->getAudioDeviceSetup();
    const auto isOn = ChannelSelection::isRowOn(activeChannels(config), row, setup.useStereoPairs);

    g.fillAll(findColour(juce::ListBox::backgroundColourId));
    paintRow(g, items[row], isOn, width, height);
}

bool ChannelList::isInputList() const
{
    return type == audioInputType;
}

juce::BigInteger& ChannelList::activeChannels(juce::AudioDeviceManager::AudioDeviceSetup& config) const
{
    return isInputList() ? config.inputChannels : config.outputChannels;
}

void ChannelList::flipEnablement(int row)
{
    if (!juce::isPositiveAndBelow(row, items.size()))
        return;

    auto config = setup.manager->getAudioDeviceSetup();
    // The user now picks the channels: the manager must stop choosing its defaults for them.
    (isInputList() ? config.useDefaultInputChannels : config.useDefaultOutputChannels) = false;

    auto& channels = activeChannels(config);
    // rowToggled may refuse the change or switch another row off; the result goes back into config
    // through the reference to its input or output set.
    channels =
        ChannelSelection::rowToggled(channels, row, setup.useStereoPairs, setup.minChannels(isInputList()),
                                     setup.maxChannels(isInputList()));

    // The whole edited setup replaces the manager's, with true marking it as the user's choice.
    setup.manager->setAudioDeviceSetup(config, true);
}
} // namespace Velnor
