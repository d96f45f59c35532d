#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor
{
// Lets the user pick and configure the audio and MIDI devices of a device manager: the device
// type (when there is more than one), that type's AudioDeviceSettingsPanel, the MIDI inputs to
// enable and the default MIDI output. It follows every change of the manager and looks again
// once a second, since the manager does not report MIDI devices coming and going.
class AudioDeviceSelectorComponent final : public juce::Component,
                                           private juce::ChangeListener,
                                           private juce::Timer
{
public:
    class MidiInputSelectorComponentListBox;

    AudioDeviceSelectorComponent(juce::AudioDeviceManager& deviceManager, int minAudioInputChannels,
                                 int maxAudioInputChannels, int minAudioOutputChannels,
                                 int maxAudioOutputChannels, bool showMidiInputOptions,
                                 bool showMidiOutputSelector, bool showChannelsAsStereoPairs,
                                 bool hideAdvancedOptionsWithButton);
    ~AudioDeviceSelectorComponent() override;

    // The height of one row of controls (24 at first); the gaps are a quarter of it.
    void setItemHeight(int itemHeight);
    int getItemHeight() const noexcept { return itemHeight; }

    // The MIDI input list, or none when MIDI inputs are not offered.
    juce::ListBox* getMidiInputsList() const noexcept;

    void resized() override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void timerCallback() override;

    void createDeviceTypeMenu();
    void createMidiInputControls();
    void createMidiOutputControls();

    void handleBluetoothButton();
    void updateDeviceType();
    void updateMidiOutput();
    void updateAllControls();
    void replaceSettingsPanel(const juce::String& currentType);
    void refillMidiOutputs();

    juce::AudioDeviceManager& deviceManager;
    std::unique_ptr<juce::ComboBox> deviceTypeDropDown;
    std::unique_ptr<juce::Label> deviceTypeDropDownLabel;
    std::unique_ptr<juce::Component> audioDeviceSettingsComp;
    juce::String audioDeviceSettingsCompType;
    int itemHeight = 0;
    const int minOutputChannels, maxOutputChannels, minInputChannels, maxInputChannels;
    const bool showChannelsAsStereoPairs;
    const bool hideAdvancedOptionsWithButton;
    juce::Array<juce::MidiDeviceInfo> currentMidiOutputs;
    std::unique_ptr<MidiInputSelectorComponentListBox> midiInputsList;
    std::unique_ptr<juce::ComboBox> midiOutputSelector;
    std::unique_ptr<juce::Label> midiInputsLabel, midiOutputLabel;
    std::unique_ptr<juce::TextButton> bluetoothButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AudioDeviceSelectorComponent)
};
} // namespace Velnor
