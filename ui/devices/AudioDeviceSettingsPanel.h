#pragma once

#include "AudioDeviceSetupDetails.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor
{
// The settings of one device type inside an AudioDeviceSelectorComponent: input device with
// its level meter, input channels, then output device with its test button, output channels,
// then sample rate, buffer size and the device's own control-panel and reset buttons (behind
// an "advanced" button when the selector asks for one). Controls come and go with what the
// current device offers; the panel follows every change of the device manager.
class AudioDeviceSettingsPanel final : public juce::Component, private juce::ChangeListener
{
public:
    class ChannelSelectorListBox;
    class TextButtonLookAndFeel;

    AudioDeviceSettingsPanel(juce::AudioIODeviceType& type, const AudioDeviceSetupDetails& setupDetails,
                             bool hideAdvancedOptionsWithButton);
    ~AudioDeviceSettingsPanel() override;

    // Lays the controls out in the selector's item height and takes the height they need;
    // does nothing outside a selector.
    void resized() override;

    // Brings every control in line with the manager's current device.
    void updateAllControls();

private:
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    // Layout, section by section, down the working area.
    void layOutInputSection(juce::Rectangle<int>& area, int rowHeight, int gap);
    void layOutOutputSection(juce::Rectangle<int>& area, int rowHeight, int gap);
    void layOutChannelList(juce::Rectangle<int>& area, ChannelSelectorListBox& list, juce::Label& label,
                           int rowHeight, int gap);
    void layOutAdvancedSection(juce::Rectangle<int>& area, int rowHeight, int gap);
    bool advancedSettingsVisible() const;

    // What the user picked in a menu, handed to the device manager.
    void applyDeviceChoice(bool inputChanged);
    void applyChosenSetting(const juce::ComboBox& combo,
                            void (*store)(juce::AudioDeviceManager::AudioDeviceSetup&, int));
    void reportOpenError(const juce::String& error);

    // Shows the device's own control panel; true when the device should be reopened afterwards.
    static bool runControlPanelModally(juce::AudioIODevice& device);
    void toggleAdvancedSettings();
    void showDeviceUIPanel();
    void playTestSound();
    void resetDevice();

    void updateDeviceSettings(juce::AudioIODevice& device);
    void dropDeviceSettings();
    void showCorrectDeviceName(juce::ComboBox* box, bool isInput);
    void addNamesToDeviceBox(juce::ComboBox& combo, bool isInputs);
    int getLowestY() const;
    bool deviceHasControlPanel() const;
    void updateControlPanelButton();
    void updateResetButton();
    void updateOutputsComboBox();
    void createOutputDeviceControls();
    void updateInputsComboBox();
    void createInputDeviceControls();
    void updateChannelList(std::unique_ptr<ChannelSelectorListBox>& list, std::unique_ptr<juce::Label>& label,
                           bool isInput);
    // Makes the combo and its label the first time, empties the combo for new items later.
    juce::ComboBox& prepareSettingComboBox(std::unique_ptr<juce::ComboBox>& combo,
                                           std::unique_ptr<juce::Label>& label, const char* labelText);
    void updateSampleRateComboBox(juce::AudioIODevice& device);
    void updateBufferSizeComboBox(juce::AudioIODevice& device);
    std::unique_ptr<juce::TextButton> makeButton(const juce::String& text, const juce::String& tooltip);

    juce::AudioIODeviceType& type;
    const AudioDeviceSetupDetails setup;

    std::unique_ptr<juce::ComboBox> outputDeviceDropDown, inputDeviceDropDown, sampleRateDropDown,
        bufferSizeDropDown;
    std::unique_ptr<juce::Label> outputDeviceLabel, inputDeviceLabel, sampleRateLabel, bufferSizeLabel;
    std::unique_ptr<juce::Label> inputChanLabel, outputChanLabel;
    std::unique_ptr<juce::TextButton> testButton;
    std::unique_ptr<juce::Component> inputLevelMeter;
    std::unique_ptr<juce::TextButton> showUIButton, showAdvancedSettingsButton, resetDeviceButton;
    // The look of the test, control-panel and reset buttons. It outlives the buttons' use of
    // it: the destructor takes it off them before anything is destroyed.
    std::unique_ptr<TextButtonLookAndFeel> textButtonLookAndFeel;
    // Declared after the look-and-feel, so destroyed before it.
    std::unique_ptr<ChannelSelectorListBox> inputChanList, outputChanList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AudioDeviceSettingsPanel)
};
} // namespace Velnor
