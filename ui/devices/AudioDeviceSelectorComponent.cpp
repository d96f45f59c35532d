#include "AudioDeviceSelectorComponent.h"

#include "AudioDeviceSettingsPanel.h"
#include "MidiInputSelectorComponentListBox.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace Velnor
{
AudioDeviceSelectorComponent::AudioDeviceSelectorComponent(
    juce::AudioDeviceManager& dm, int minAudioInputChannels, int maxAudioInputChannels,
    int minAudioOutputChannels, int maxAudioOutputChannels, bool showMidiInputOptions,
    bool showMidiOutputSelector, bool showChannelsAsStereoPairsToUse, bool hideAdvancedOptionsWithButtonToUse)
    : deviceManager(dm), itemHeight(24), minOutputChannels(minAudioOutputChannels),
      maxOutputChannels(maxAudioOutputChannels), minInputChannels(minAudioInputChannels),
      maxInputChannels(maxAudioInputChannels), showChannelsAsStereoPairs(showChannelsAsStereoPairsToUse),
      hideAdvancedOptionsWithButton(hideAdvancedOptionsWithButtonToUse)
{
    jassert(minOutputChannels >= 0 && minOutputChannels <= maxOutputChannels);
    jassert(minInputChannels >= 0 && minInputChannels <= maxInputChannels);

    const auto& types = deviceManager.getAvailableDeviceTypes();
    if (types.size() > 1)
    {
        deviceTypeDropDown = std::make_unique<juce::ComboBox>();
        for (int i = 0; i < types.size(); ++i)
            deviceTypeDropDown->addItem(types.getUnchecked(i)->getTypeName(), i + 1);
        addAndMakeVisible(*deviceTypeDropDown);
        deviceTypeDropDown->onChange = [this] { updateDeviceType(); };

        deviceTypeDropDownLabel =
            std::make_unique<juce::Label>(juce::String(), juce::translate("Audio device type"));
        deviceTypeDropDownLabel->setJustificationType(juce::Justification::centredRight);
        deviceTypeDropDownLabel->attachToComponent(deviceTypeDropDown.get(), true);
    }

    if (showMidiInputOptions)
    {
        midiInputsList = std::make_unique<MidiInputSelectorComponentListBox>(
            deviceManager, "(" + juce::translate("No MIDI inputs available") + ")");
        addAndMakeVisible(*midiInputsList);

        midiInputsLabel = std::make_unique<juce::Label>(juce::String(), juce::translate("MIDI inputs"));
        midiInputsLabel->setJustificationType(juce::Justification::topRight);
        midiInputsLabel->attachToComponent(midiInputsList.get(), true);

        if (juce::BluetoothMidiDevicePairingDialogue::isAvailable())
        {
            bluetoothButton = std::make_unique<juce::TextButton>(
                juce::translate("Bluetooth MIDI"), juce::translate("Scan for bluetooth MIDI devices"));
            addAndMakeVisible(*bluetoothButton);
            bluetoothButton->onClick = [this] { handleBluetoothButton(); };
        }
    }

    if (showMidiOutputSelector)
    {
        midiOutputSelector = std::make_unique<juce::ComboBox>();
        addAndMakeVisible(*midiOutputSelector);
        midiOutputSelector->onChange = [this] { updateMidiOutput(); };

        midiOutputLabel = std::make_unique<juce::Label>("lm", juce::translate("MIDI Output"));
        midiOutputLabel->attachToComponent(midiOutputSelector.get(), true);
    }

    deviceManager.addChangeListener(this);
    updateAllControls();
    startTimer(1000);
}

AudioDeviceSelectorComponent::~AudioDeviceSelectorComponent()
{
    deviceManager.removeChangeListener(this);
}

void AudioDeviceSelectorComponent::setItemHeight(int newItemHeight)
{
    itemHeight = newItemHeight;
    resized();
}

juce::ListBox* AudioDeviceSelectorComponent::getMidiInputsList() const noexcept
{
    return midiInputsList.get();
}

void AudioDeviceSelectorComponent::resized()
{
    juce::Rectangle<int> r(proportionOfWidth(0.35f), 15, proportionOfWidth(0.6f), 3000);
    const auto gap = itemHeight / 4;

    if (deviceTypeDropDown != nullptr)
    {
        deviceTypeDropDown->setBounds(r.removeFromTop(itemHeight));
        r.removeFromTop(gap * 3);
    }

    if (audioDeviceSettingsComp != nullptr)
    {
        // The panel works out its own height first.
        audioDeviceSettingsComp->resized();
        audioDeviceSettingsComp->setBounds(
            r.removeFromTop(audioDeviceSettingsComp->getHeight()).withX(0).withWidth(getWidth()));
        r.removeFromTop(gap);
    }

    if (midiInputsList != nullptr)
    {
        midiInputsList->setRowHeight(juce::jmin(22, itemHeight));
        midiInputsList->setBounds(r.removeFromTop(midiInputsList->getBestHeight(
            juce::jmin(itemHeight * 8, getHeight() - r.getY() - gap - itemHeight))));
        r.removeFromTop(gap);
    }

    if (bluetoothButton != nullptr)
    {
        bluetoothButton->setBounds(r.removeFromTop(24));
        r.removeFromTop(gap);
    }

    if (midiOutputSelector != nullptr)
        midiOutputSelector->setBounds(r.removeFromTop(itemHeight));

    r.removeFromTop(itemHeight);
    setSize(getWidth(), r.getY());
}

void AudioDeviceSelectorComponent::updateDeviceType()
{
    if (auto* type = deviceManager.getAvailableDeviceTypes()[deviceTypeDropDown->getSelectedId() - 1])
    {
        audioDeviceSettingsComp.reset();
        deviceManager.setCurrentAudioDeviceType(type->getTypeName(), true);
        updateAllControls(); // in case the type did not actually change
    }
}

void AudioDeviceSelectorComponent::updateMidiOutput()
{
    const auto selectedId = midiOutputSelector->getSelectedId();
    if (selectedId == -1)
        deviceManager.setDefaultMidiOutputDevice({});
    else
        deviceManager.setDefaultMidiOutputDevice(currentMidiOutputs[selectedId - 1].identifier);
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
    if (deviceTypeDropDown != nullptr)
        deviceTypeDropDown->setText(deviceManager.getCurrentAudioDeviceType(), juce::dontSendNotification);

    if (audioDeviceSettingsComp == nullptr ||
        audioDeviceSettingsCompType != deviceManager.getCurrentAudioDeviceType())
    {
        audioDeviceSettingsCompType = deviceManager.getCurrentAudioDeviceType();
        audioDeviceSettingsComp.reset();

        const auto typeIndex = deviceTypeDropDown == nullptr ? 0 : deviceTypeDropDown->getSelectedId() - 1;
        if (auto* type = deviceManager.getAvailableDeviceTypes()[typeIndex])
        {
            AudioDeviceSetupDetails details;
            details.manager = &deviceManager;
            details.minNumInputChannels = minInputChannels;
            details.maxNumInputChannels = maxInputChannels;
            details.minNumOutputChannels = minOutputChannels;
            details.maxNumOutputChannels = maxOutputChannels;
            details.useStereoPairs = showChannelsAsStereoPairs;

            auto panel =
                std::make_unique<AudioDeviceSettingsPanel>(*type, details, hideAdvancedOptionsWithButton);
            auto* panelPointer = panel.get();
            audioDeviceSettingsComp = std::move(panel);
            addAndMakeVisible(*panelPointer);
            panelPointer->updateAllControls();
        }
    }

    if (midiInputsList != nullptr)
    {
        midiInputsList->updateDevices();
        midiInputsList->updateContent();
        midiInputsList->repaint();
    }

    if (midiOutputSelector != nullptr)
    {
        midiOutputSelector->clear();
        currentMidiOutputs = juce::MidiOutput::getAvailableDevices();

        midiOutputSelector->addItem("<< " + juce::translate("none") + " >>", -1);
        midiOutputSelector->addSeparator();

        const auto defaultOutputIdentifier = deviceManager.getDefaultMidiOutputIdentifier();
        for (int i = 0; i < currentMidiOutputs.size(); ++i)
        {
            const auto& output = currentMidiOutputs.getReference(i);
            midiOutputSelector->addItem(output.name, i + 1);
            if (defaultOutputIdentifier.isNotEmpty() && output.identifier == defaultOutputIdentifier)
                midiOutputSelector->setSelectedId(i + 1);
        }
    }

    resized();
}

void AudioDeviceSelectorComponent::handleBluetoothButton()
{
    if (juce::RuntimePermissions::isGranted(juce::RuntimePermissions::bluetoothMidi))
    {
        juce::BluetoothMidiDevicePairingDialogue::open();
        return;
    }

    juce::RuntimePermissions::request(
        juce::RuntimePermissions::bluetoothMidi,
        [](bool)
        {
            if (juce::RuntimePermissions::isGranted(juce::RuntimePermissions::bluetoothMidi))
                juce::BluetoothMidiDevicePairingDialogue::open();
        });
}
} // namespace Velnor
