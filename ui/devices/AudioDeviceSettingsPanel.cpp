#include "AudioDeviceSettingsPanel.h"

#include "AudioDeviceSelectorComponent.h"
#include "ChannelSelectorListBox.h"
#include "SimpleDeviceManagerInputLevelMeter.h"
#include "TextButtonLookAndFeel.h"

namespace Velnor
{
namespace
{
juce::String noDeviceText()
{
    return "<< " + juce::translate("none") + " >>";
}
} // namespace

AudioDeviceSettingsPanel::AudioDeviceSettingsPanel(juce::AudioIODeviceType& t,
                                                   const AudioDeviceSetupDetails& setupDetails,
                                                   bool hideAdvancedOptionsWithButton)
    : type(t), setup(setupDetails), textButtonLookAndFeel(std::make_unique<TextButtonLookAndFeel>())
{
    if (hideAdvancedOptionsWithButton)
    {
        // Keeps the look it inherits: only the device's own buttons get the panel's plates.
        showAdvancedSettingsButton =
            std::make_unique<juce::TextButton>(juce::translate("Show advanced settings..."));
        addAndMakeVisible(*showAdvancedSettingsButton);
        showAdvancedSettingsButton->setClickingTogglesState(true);
        showAdvancedSettingsButton->onClick = [this] { toggleAdvancedSettings(); };
    }

    type.scanForDevices();
    setup.manager->addChangeListener(this);
}

AudioDeviceSettingsPanel::~AudioDeviceSettingsPanel()
{
    setup.manager->removeChangeListener(this);

    // The buttons' look-and-feel is a member that goes before some of them: no button may
    // still point at it.
    for (auto* child : getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child))
            button->setLookAndFeel(nullptr);
}

void AudioDeviceSettingsPanel::resized()
{
    auto* selector = findParentComponentOfClass<AudioDeviceSelectorComponent>();
    if (selector == nullptr)
        return;

    juce::Rectangle<int> r(proportionOfWidth(0.35f), 0, proportionOfWidth(0.6f), 3000);
    constexpr int maxListBoxHeight = 100;
    const auto h = selector->getItemHeight();
    const auto gap = h / 4;

    const auto layOutChannelList = [&](ChannelSelectorListBox& list, juce::Label& label)
    {
        list.setRowHeight(juce::jmin(22, h));
        list.setBounds(r.removeFromTop(list.getBestHeight(maxListBoxHeight)));
        label.setBounds(0, list.getBounds().getCentreY() - h / 2, r.getX(), h);
        r.removeFromTop(gap);
    };

    if (inputDeviceDropDown != nullptr)
    {
        auto row = r.removeFromTop(h);
        // The test button is sized further down, by the output row: the meter takes the width
        // it had before this pass.
        inputLevelMeter->setBounds(
            row.removeFromRight(testButton != nullptr ? testButton->getWidth() : row.getWidth() / 6));
        row.removeFromRight(gap);
        inputDeviceDropDown->setBounds(row);
        r.removeFromTop(gap);
    }

    if (inputChanList != nullptr)
        layOutChannelList(*inputChanList, *inputChanLabel);

    r.removeFromTop(2 * gap);

    if (outputDeviceDropDown != nullptr)
    {
        auto row = r.removeFromTop(h);
        if (testButton != nullptr)
        {
            testButton->changeWidthToFitText(h);
            testButton->setBounds(row.removeFromRight(testButton->getWidth()));
            row.removeFromRight(gap);
        }
        outputDeviceDropDown->setBounds(row);
        r.removeFromTop(gap);
    }

    if (outputChanList != nullptr)
        layOutChannelList(*outputChanList, *outputChanLabel);

    r.removeFromTop(2 * gap);

    if (showAdvancedSettingsButton != nullptr && sampleRateDropDown != nullptr &&
        bufferSizeDropDown != nullptr)
    {
        showAdvancedSettingsButton->setBounds(r.removeFromTop(h));
        r.removeFromTop(gap);
        showAdvancedSettingsButton->changeWidthToFitText();
    }

    const auto advancedSettingsVisible =
        showAdvancedSettingsButton == nullptr || showAdvancedSettingsButton->getToggleState();

    for (auto* combo : {sampleRateDropDown.get(), bufferSizeDropDown.get()})
    {
        if (combo == nullptr)
            continue;
        combo->setVisible(advancedSettingsVisible);
        if (advancedSettingsVisible)
        {
            combo->setBounds(r.removeFromTop(h));
            r.removeFromTop(gap);
        }
    }

    r.removeFromTop(gap);

    if (showUIButton != nullptr || resetDeviceButton != nullptr)
    {
        auto buttons = r.removeFromTop(h);

        if (showUIButton != nullptr)
        {
            showUIButton->setVisible(advancedSettingsVisible);
            showUIButton->changeWidthToFitText(h);
            showUIButton->setBounds(buttons.removeFromLeft(showUIButton->getWidth()));
            buttons.removeFromLeft(gap);
        }

        if (resetDeviceButton != nullptr)
        {
            resetDeviceButton->setVisible(advancedSettingsVisible);
            resetDeviceButton->changeWidthToFitText(h);
            resetDeviceButton->setBounds(buttons.removeFromLeft(resetDeviceButton->getWidth()));
        }

        r.removeFromTop(gap);
    }

    setSize(getWidth(), r.getY());
}

void AudioDeviceSettingsPanel::updateConfig(bool updateOutputDevice, bool updateInputDevice,
                                            bool updateSampleRate, bool updateBufferSize)
{
    auto config = setup.manager->getAudioDeviceSetup();
    juce::String error;

    if (updateOutputDevice || updateInputDevice)
    {
        if (outputDeviceDropDown != nullptr)
            config.outputDeviceName =
                outputDeviceDropDown->getSelectedId() < 0 ? juce::String() : outputDeviceDropDown->getText();

        if (inputDeviceDropDown != nullptr)
            config.inputDeviceName =
                inputDeviceDropDown->getSelectedId() < 0 ? juce::String() : inputDeviceDropDown->getText();

        if (!type.hasSeparateInputsAndOutputs())
            config.inputDeviceName = config.outputDeviceName;

        if (updateInputDevice)
            config.useDefaultInputChannels = true;
        else
            config.useDefaultOutputChannels = true;

        error = setup.manager->setAudioDeviceSetup(config, true);

        showCorrectDeviceName(inputDeviceDropDown.get(), true);
        showCorrectDeviceName(outputDeviceDropDown.get(), false);

        updateControlPanelButton();
        resized();
    }
    else if (updateSampleRate)
    {
        if (sampleRateDropDown->getSelectedId() > 0)
        {
            config.sampleRate = sampleRateDropDown->getSelectedId();
            error = setup.manager->setAudioDeviceSetup(config, true);
        }
    }
    else if (updateBufferSize)
    {
        if (bufferSizeDropDown->getSelectedId() > 0)
        {
            config.bufferSize = bufferSizeDropDown->getSelectedId();
            error = setup.manager->setAudioDeviceSetup(config, true);
        }
    }

    if (error.isNotEmpty())
        juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon,
                                               juce::translate("Error when trying to open audio device!"),
                                               error);
}

bool AudioDeviceSettingsPanel::showDeviceControlPanel()
{
    auto* device = setup.manager->getCurrentAudioDevice();
    if (device == nullptr)
        return false;

    // The device's own panel runs its own modal loop; a modal window of ours keeps the rest of
    // the interface from reacting meanwhile.
    juce::Component modalWindow;
    modalWindow.setOpaque(true);
    modalWindow.addToDesktop(0);
    modalWindow.enterModalState();
    return device->showControlPanel();
}

void AudioDeviceSettingsPanel::toggleAdvancedSettings()
{
    showAdvancedSettingsButton->setButtonText(
        (showAdvancedSettingsButton->getToggleState() ? "Hide " : "Show ") +
        juce::String("advanced settings..."));
    resized();
}

void AudioDeviceSettingsPanel::showDeviceUIPanel()
{
    if (showDeviceControlPanel())
    {
        setup.manager->closeAudioDevice();
        setup.manager->restartLastAudioDevice();
        getTopLevelComponent()->toFront(true);
    }
}

void AudioDeviceSettingsPanel::playTestSound()
{
    setup.manager->playTestSound();
}

void AudioDeviceSettingsPanel::resetDevice()
{
    setup.manager->closeAudioDevice();
    setup.manager->restartLastAudioDevice();
}

void AudioDeviceSettingsPanel::updateAllControls()
{
    updateOutputsComboBox();
    updateInputsComboBox();

    updateControlPanelButton();
    updateResetButton();

    if (auto* currentDevice = setup.manager->getCurrentAudioDevice())
    {
        updateChannelList(outputChanList, outputChanLabel, false);
        updateChannelList(inputChanList, inputChanLabel, true);
        updateSampleRateComboBox(currentDevice);
        updateBufferSizeComboBox(currentDevice);
    }
    else
    {
        inputChanLabel.reset();
        outputChanLabel.reset();
        sampleRateLabel.reset();
        bufferSizeLabel.reset();

        inputChanList.reset();
        outputChanList.reset();
        sampleRateDropDown.reset();
        bufferSizeDropDown.reset();

        if (outputDeviceDropDown != nullptr)
            outputDeviceDropDown->setSelectedId(-1, juce::dontSendNotification);

        if (inputDeviceDropDown != nullptr)
            inputDeviceDropDown->setSelectedId(-1, juce::dontSendNotification);
    }

    sendLookAndFeelChange();
    resized();
    setSize(getWidth(), getLowestY() + 4);
}

void AudioDeviceSettingsPanel::changeListenerCallback(juce::ChangeBroadcaster*)
{
    updateAllControls();
}

void AudioDeviceSettingsPanel::showCorrectDeviceName(juce::ComboBox* box, bool isInput)
{
    if (box == nullptr)
        return;

    const auto index = type.getIndexOfDevice(setup.manager->getCurrentAudioDevice(), isInput);
    box->setSelectedId(index < 0 ? index : index + 1, juce::dontSendNotification);

    if (testButton != nullptr && !isInput)
        testButton->setEnabled(index >= 0);
}

void AudioDeviceSettingsPanel::addNamesToDeviceBox(juce::ComboBox& combo, bool isInputs)
{
    const auto names = type.getDeviceNames(isInputs);

    combo.clear(juce::dontSendNotification);
    for (int i = 0; i < names.size(); ++i)
        combo.addItem(names[i], i + 1);

    combo.addItem(noDeviceText(), -1);
    combo.setSelectedId(-1, juce::dontSendNotification);
}

int AudioDeviceSettingsPanel::getLowestY() const
{
    int y = 0;
    for (auto* child : getChildren())
        y = juce::jmax(y, child->getBottom());
    return y;
}

std::unique_ptr<juce::TextButton> AudioDeviceSettingsPanel::makeButton(const juce::String& text,
                                                                       const juce::String& tooltip)
{
    auto button = std::make_unique<juce::TextButton>(juce::translate(text), juce::translate(tooltip));
    button->setLookAndFeel(textButtonLookAndFeel.get());
    addAndMakeVisible(*button);
    return button;
}

void AudioDeviceSettingsPanel::updateControlPanelButton()
{
    auto* currentDevice = setup.manager->getCurrentAudioDevice();
    showUIButton.reset();

    if (currentDevice != nullptr && currentDevice->hasControlPanel())
    {
        showUIButton = makeButton("CONTROL PANEL", "Opens the device's own control panel");
        showUIButton->onClick = [this] { showDeviceUIPanel(); };
    }

    resized();
}

void AudioDeviceSettingsPanel::updateResetButton()
{
    auto* currentDevice = setup.manager->getCurrentAudioDevice();
    if (currentDevice == nullptr || !currentDevice->hasControlPanel())
    {
        resetDeviceButton.reset();
        return;
    }

    if (resetDeviceButton == nullptr)
    {
        resetDeviceButton =
            makeButton("RESET DEVICE", "Resets the audio interface - sometimes needed after "
                                       "changing a device's properties in its custom control panel");
        resetDeviceButton->onClick = [this] { resetDevice(); };
        resized();
    }
}

void AudioDeviceSettingsPanel::updateOutputsComboBox()
{
    if (setup.maxNumOutputChannels > 0 || !type.hasSeparateInputsAndOutputs())
    {
        if (outputDeviceDropDown == nullptr)
        {
            outputDeviceDropDown = std::make_unique<juce::ComboBox>();
            outputDeviceDropDown->onChange = [this] { updateConfig(true, false, false, false); };
            addAndMakeVisible(*outputDeviceDropDown);

            outputDeviceLabel = std::make_unique<juce::Label>(
                juce::String(), juce::translate(type.hasSeparateInputsAndOutputs() ? "Output" : "Device"));
            outputDeviceLabel->attachToComponent(outputDeviceDropDown.get(), true);

            if (setup.maxNumOutputChannels > 0)
            {
                testButton = makeButton("TEST", "Plays a test tone");
                testButton->onClick = [this] { playTestSound(); };
            }
        }

        addNamesToDeviceBox(*outputDeviceDropDown, false);
    }

    showCorrectDeviceName(outputDeviceDropDown.get(), false);
}

void AudioDeviceSettingsPanel::updateInputsComboBox()
{
    if (setup.maxNumInputChannels > 0 && type.hasSeparateInputsAndOutputs())
    {
        if (inputDeviceDropDown == nullptr)
        {
            inputDeviceDropDown = std::make_unique<juce::ComboBox>();
            inputDeviceDropDown->onChange = [this] { updateConfig(false, true, false, false); };
            addAndMakeVisible(*inputDeviceDropDown);

            inputDeviceLabel = std::make_unique<juce::Label>(juce::String(), juce::translate("Input"));
            inputDeviceLabel->attachToComponent(inputDeviceDropDown.get(), true);

            inputLevelMeter = std::make_unique<SimpleDeviceManagerInputLevelMeter>(*setup.manager);
            addAndMakeVisible(*inputLevelMeter);
        }

        addNamesToDeviceBox(*inputDeviceDropDown, true);
    }

    showCorrectDeviceName(inputDeviceDropDown.get(), true);
}

void AudioDeviceSettingsPanel::updateChannelList(std::unique_ptr<ChannelSelectorListBox>& list,
                                                 std::unique_ptr<juce::Label>& label, bool isInput)
{
    auto* device = setup.manager->getCurrentAudioDevice();
    const auto maxChannels = isInput ? setup.maxNumInputChannels : setup.maxNumOutputChannels;
    const auto minChannels = isInput ? setup.minNumInputChannels : setup.minNumOutputChannels;
    const auto available =
        device == nullptr
            ? 0
            : (isInput ? device->getInputChannelNames() : device->getOutputChannelNames()).size();

    if (maxChannels <= 0 || minChannels >= available)
    {
        label.reset();
        list.reset();
        return;
    }

    if (list == nullptr)
    {
        list = std::make_unique<ChannelSelectorListBox>(
            setup, isInput ? ChannelSelectorListBox::audioInputType : ChannelSelectorListBox::audioOutputType,
            juce::translate(isInput ? "(no audio input channels found)"
                                    : "(no audio output channels found)"));
        addAndMakeVisible(*list);
        label = std::make_unique<juce::Label>(
            juce::String(), juce::translate(isInput ? "Input Channels" : "Output Channels"));
        label->setJustificationType(juce::Justification::centredRight);
        label->attachToComponent(list.get(), true);
    }

    list->refresh();
}

void AudioDeviceSettingsPanel::prepareSettingComboBox(std::unique_ptr<juce::ComboBox>& combo,
                                                      std::unique_ptr<juce::Label>& label,
                                                      const char* labelText)
{
    if (combo == nullptr)
    {
        combo = std::make_unique<juce::ComboBox>();
        addAndMakeVisible(*combo);
        label = std::make_unique<juce::Label>(juce::String(), juce::translate(labelText));
        label->attachToComponent(combo.get(), true);
        return;
    }

    combo->clear();
    combo->onChange = nullptr;
}

void AudioDeviceSettingsPanel::updateSampleRateComboBox(juce::AudioIODevice* currentDevice)
{
    prepareSettingComboBox(sampleRateDropDown, sampleRateLabel, "Sample rate");

    const auto rateText = [](int rate) { return juce::String(rate) + " Hz"; };

    for (const auto rate : currentDevice->getAvailableSampleRates())
    {
        const auto intRate = juce::roundToInt(rate);
        sampleRateDropDown->addItem(rateText(intRate), intRate);
    }

    sampleRateDropDown->setText(rateText(juce::roundToInt(currentDevice->getCurrentSampleRate())),
                                juce::dontSendNotification);
    sampleRateDropDown->onChange = [this] { updateConfig(false, false, true, false); };
}

void AudioDeviceSettingsPanel::updateBufferSizeComboBox(juce::AudioIODevice* currentDevice)
{
    prepareSettingComboBox(bufferSizeDropDown, bufferSizeLabel, "Audio buffer size");

    auto currentRate = currentDevice->getCurrentSampleRate();
    if (currentRate == 0.0)
        currentRate = 48000.0;

    for (const auto size : currentDevice->getAvailableBufferSizes())
        bufferSizeDropDown->addItem(
            juce::String(size) + " samples (" + juce::String(size * 1000.0 / currentRate, 1) + " ms)", size);

    bufferSizeDropDown->setSelectedId(currentDevice->getCurrentBufferSizeSamples(),
                                      juce::dontSendNotification);
    bufferSizeDropDown->onChange = [this] { updateConfig(false, false, false, true); };
}
} // namespace Velnor
