/*
 * Lets the user choose a device manager's audio device type, the MIDI inputs and the default MIDI
 * output, and hosts a settings panel for the current type. The constructor builds only the
 * controls it was asked for. updateAllControls then brings them in line with the manager. It runs
 * on each change broadcast, on a one-second timer and after the user picks a type. The settings
 * panel is rebuilt only when the type name changes, so polling keeps it. resized stacks every row
 * top-down and sizes the component to fit them.
 */
#include "AudioDeviceSelectorComponent.h"

#include "AudioDeviceSettingsPanel.h"
#include "DeviceSettingsChoices.h"
#include "MidiInputSelectorComponentListBox.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace Velnor
{
namespace
{
namespace Choices = DeviceSettingsChoices;
}

AudioDeviceSelectorComponent::AudioDeviceSelectorComponent(
    juce::AudioDeviceManager& dm, int minAudioInputChannels, int maxAudioInputChannels,
    int minAudioOutputChannels, int maxAudioOutputChannels, bool showMidiInputOptions,
    bool showMidiOutputSelector, bool showChannelsAsStereoPairsToUse, bool hideAdvancedOptionsWithButtonToUse)
    : deviceManager(dm), itemHeight(24), minOutputChannels(minAudioOutputChannels),
      maxOutputChannels(maxAudioOutputChannels), minInputChannels(minAudioInputChannels),
      maxInputChannels(maxAudioInputChannels), showChannelsAsStereoPairs(showChannelsAsStereoPairsToUse),
      hideAdvancedOptionsWithButton(hideAdvancedOptionsWithButtonToUse)
{
    // Only debug builds check these; the bounds go unchanged into every settings panel built for a
    // device type.
    jassert(minOutputChannels >= 0 && minOutputChannels <= maxOutputChannels);
    jassert(minInputChannels >= 0 && minInputChannels <= maxInputChannels);

    // With a single device type there is nothing to choose, so no menu for it.
    if (deviceManager.getAvailableDeviceTypes().size() > 1)
        createDeviceTypeMenu();
    if (showMidiInputOptions)
        createMidiInputControls();
    if (showMidiOutputSelector)
        createMidiOutputControls();

    deviceManager.addChangeListener(this);
    // The first update builds the settings panel and fills the menus; it touches only the controls
    // made above and skips any that are null.
    updateAllControls();
    // Devices come and go without the manager saying so; a slow poll catches them.
    startTimer(1000);
}

AudioDeviceSelectorComponent::~AudioDeviceSelectorComponent()
{
    // The manager keeps a pointer to this listener, so a change broadcast after destruction would
    // call into a dead object.
    deviceManager.removeChangeListener(this);
}

void AudioDeviceSelectorComponent::createDeviceTypeMenu()
{
    deviceTypeDropDown = std::make_unique<juce::ComboBox>();
    // IDs start at 1 because a ComboBox ID of 0 means nothing is selected; ID minus one is the
    // index into the available types, as updateDeviceType and replaceSettingsPanel read it.
    auto id = 1;
    for (const auto* type : deviceManager.getAvailableDeviceTypes())
        deviceTypeDropDown->addItem(type->getTypeName(), id++);
    deviceTypeDropDown->onChange = [this] { updateDeviceType(); };
    addAndMakeVisible(*deviceTypeDropDown);

    deviceTypeDropDownLabel =
        std::make_unique<juce::Label>(juce::String(), juce::translate("Audio device type"));
    deviceTypeDropDownLabel->setJustificationType(juce::Justification::centredRight);
    // Passing true puts the label to the left of the menu, in the margin that resized leaves free.
    deviceTypeDropDownLabel->attachToComponent(deviceTypeDropDown.get(), true);
}

void AudioDeviceSelectorComponent::createMidiInputControls()
{
    midiInputsList = std::make_unique<MidiInputSelectorComponentListBox>(
        deviceManager, "(" + juce::translate("No MIDI inputs available") + ")");
    addAndMakeVisible(*midiInputsList);

    midiInputsLabel = std::make_unique<juce::Label>(juce::String(), juce::translate("MIDI inputs"));
    midiInputsLabel->setJustificationType(juce::Justification::topRight);
    midiInputsLabel->attachToComponent(midiInputsList.get(), true);

    // Only where the system can pair Bluetooth MIDI devices at all.
    if (!juce::BluetoothMidiDevicePairingDialogue::isAvailable())
        return;

    bluetoothButton = std::make_unique<juce::TextButton>(juce::translate("Bluetooth MIDI"),
                                                         juce::translate("Scan for bluetooth MIDI devices"));
    bluetoothButton->onClick = [this] { handleBluetoothButton(); };
    addAndMakeVisible(*bluetoothButton);
}

void AudioDeviceSelectorComponent::createMidiOutputControls()
{
    midiOutputSelector = std::make_unique<juce::ComboBox>();
    midiOutputSelector->onChange = [this] { updateMidiOutput(); };
    addAndMakeVisible(*midiOutputSelector);

    midiOutputLabel = std::make_unique<juce::Label>("lm", juce::translate("MIDI Output"));
    midiOutputLabel->attachToComponent(midiOutputSelector.get(), true);
}

void AudioDeviceSelectorComponent::setItemHeight(int newItemHeight)
{
    itemHeight = newItemHeight;
    // The new height takes effect at once, including the gaps that derive from it.
    resized();
}

juce::ListBox* AudioDeviceSelectorComponent::getMidiInputsList() const noexcept
{
    return midiInputsList.get();
}

void AudioDeviceSelectorComponent::resized()
{
    // Controls fill a column right of the labels, top down; each row is followed by a gap.
    juce::Rectangle<int> column(proportionOfWidth(0.35f), 15, proportionOfWidth(0.6f), 3000);
    // With the default height of 24 the gap is 6, so the type menu is followed by 18 pixels of
    // space.
    const auto gap = itemHeight / 4;
    const auto placeRow = [&](juce::Component* component, int height, int gapAfter)
    {
        if (component == nullptr)
            return;
        component->setBounds(column.removeFromTop(height));
        column.removeFromTop(gapAfter);
    };

    placeRow(deviceTypeDropDown.get(), itemHeight, 3 * gap);

    if (audioDeviceSettingsComp != nullptr)
    {
        // The panel works out its own height first; it spans the whole width, since it places
        // its labels in the left margin itself.
        audioDeviceSettingsComp->resized();
        // The panel's own resized sets its height to the bottom of its last row, so that height is
        // read only after the call.
        const auto panelRow = column.removeFromTop(audioDeviceSettingsComp->getHeight());
        audioDeviceSettingsComp->setBounds(panelRow.withX(0).withWidth(getWidth()));
        column.removeFromTop(gap);
    }

    if (midiInputsList != nullptr)
    {
        // Rows in the list are never taller than 22 pixels, however large itemHeight is.
        midiInputsList->setRowHeight(juce::jmin(22, itemHeight));
        // Up to eight items high, and short enough to leave room for the output row below.
        const auto roomLeft = getHeight() - column.getY() - gap - itemHeight;
        placeRow(midiInputsList.get(), midiInputsList->getBestHeight(juce::jmin(8 * itemHeight, roomLeft)),
                 gap);
    }

    // The Bluetooth button is always 24 high, whatever itemHeight is.
    placeRow(bluetoothButton.get(), 24, gap);
    placeRow(midiOutputSelector.get(), itemHeight, 0);

    // The component's height becomes the bottom of the last row plus one itemHeight of margin.
    setSize(getWidth(), column.getY() + itemHeight);
}

void AudioDeviceSelectorComponent::updateDeviceType()
{
    // The selected ID minus one is an index into the available types. With nothing selected the
    // index is -1, and the out-of-range lookup yields null, so the method returns.
    auto* chosen = deviceManager.getAvailableDeviceTypes()[deviceTypeDropDown->getSelectedId() - 1];
    if (chosen == nullptr)
        return;

    // With the panel gone, updateAllControls always builds a fresh one, even when the chosen
    // type's name matches the stored one.
    audioDeviceSettingsComp.reset();
    deviceManager.setCurrentAudioDeviceType(chosen->getTypeName(), true);
    // Choosing the type that is already current sends no change message: rebuild here.
    updateAllControls();
}

void AudioDeviceSelectorComponent::updateMidiOutput()
{
    const auto selectedId = midiOutputSelector->getSelectedId();
    // The no-device item clears the default output with an empty identifier; any other ID N means
    // position N - 1, so ID 3 maps to currentMidiOutputs[2].
    const auto identifier =
        selectedId == Choices::noDeviceId ? juce::String() : currentMidiOutputs[selectedId - 1].identifier;
    deviceManager.setDefaultMidiOutputDevice(identifier);
}

void AudioDeviceSelectorComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    updateAllControls();
}

void AudioDeviceSelectorComponent::timerCallback()
{
    updateAllControls();
}

void AudioDeviceSelectorComponent::updateAllControls()
{
    const auto currentType = deviceManager.getCurrentAudioDeviceType();
    if (deviceTypeDropDown != nullptr)
        deviceTypeDropDown->setText(currentType, juce::dontSendNotification);

    // The panel is kept while the type stays the same, so the one-second poll does not discard its
    // state.
    if (audioDeviceSettingsComp == nullptr || audioDeviceSettingsCompType != currentType)
        replaceSettingsPanel(currentType);

    if (midiInputsList != nullptr)
    {
        midiInputsList->updateDevices();
        midiInputsList->updateContent();
        midiInputsList->repaint();
    }

    if (midiOutputSelector != nullptr)
        refillMidiOutputs();

    resized();
}

void AudioDeviceSelectorComponent::replaceSettingsPanel(const juce::String& currentType)
{
    audioDeviceSettingsCompType = currentType;
    audioDeviceSettingsComp.reset();

    // This relies on updateAllControls having set the menu to the current type just before.
    // Without a menu there is only one type, at index 0.
    const auto typeIndex = deviceTypeDropDown == nullptr ? 0 : deviceTypeDropDown->getSelectedId() - 1;
    auto* type = deviceManager.getAvailableDeviceTypes()[typeIndex];
    if (type == nullptr)
        return;

    AudioDeviceSetupDetails details;
    details.manager = &deviceManager;
    details.minNumInputChannels = minInputChannels;
    details.maxNumInputChannels = maxInputChannels;
    details.minNumOutputChannels = minOutputChannels;
    details.maxNumOutputChannels = maxOutputChannels;
    details.useStereoPairs = showChannelsAsStereoPairs;

    // Owned before it first updates, so that the selector already holds it while it does.
    auto owned = std::make_unique<AudioDeviceSettingsPanel>(*type, details, hideAdvancedOptionsWithButton);
    auto& panel = *owned;
    audioDeviceSettingsComp = std::move(owned);
    addAndMakeVisible(panel);
    // The panel is made a child first because its layout looks up this selector as its parent for
    // the row height, and it lays out nothing without one.
    panel.updateAllControls();
}

void AudioDeviceSelectorComponent::refillMidiOutputs()
{
    midiOutputSelector->clear();
    currentMidiOutputs = juce::MidiOutput::getAvailableDevices();

    // The no-device item always comes first, ahead of a separator and the listed outputs.
    midiOutputSelector->addItem(Choices::noDeviceText(), Choices::noDeviceId);
    midiOutputSelector->addSeparator();

    // Item IDs are positions in currentMidiOutputs, plus one.
    auto id = 1;
    for (const auto& output : currentMidiOutputs)
        midiOutputSelector->addItem(output.name, id++);

    juce::StringArray identifiers;
    for (const auto& output : currentMidiOutputs)
        identifiers.add(output.identifier);

    // When the default output is not among those listed, no item is selected.
    const auto defaultId = Choices::idOfListed(identifiers, deviceManager.getDefaultMidiOutputIdentifier());
    // By JUCE's default this sends the usual change notification, so updateMidiOutput sets the
    // same default again.
    if (defaultId > 0)
        midiOutputSelector->setSelectedId(defaultId);
}

void AudioDeviceSelectorComponent::handleBluetoothButton()
{
    // Asking is a no-op where the permission is already granted or not needed: the answer then
    // comes back at once.
    juce::RuntimePermissions::request(juce::RuntimePermissions::bluetoothMidi,
                                      [](bool granted)
                                      {
                                          // The pairing dialog opens only when permission is
                                          // granted; a refusal does nothing.
                                          if (granted)
                                              juce::BluetoothMidiDevicePairingDialogue::open();
                                      });
}
} // namespace Velnor
