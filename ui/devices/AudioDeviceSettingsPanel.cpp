#include "AudioDeviceSettingsPanel.h"

#include "AudioDeviceSelectorComponent.h"
#include "ChannelSelectorListBox.h"
#include "DeviceSettingsChoices.h"
#include "SimpleDeviceManagerInputLevelMeter.h"
#include "TextButtonLookAndFeel.h"

namespace Velnor
{
namespace
{
namespace Choices = DeviceSettingsChoices;

constexpr int maxChannelListHeight = 100;

// Puts `side` at the right end of the row, a gap before it, and leaves the rest of the row.
juce::Rectangle<int> placeAtRightEnd(juce::Rectangle<int> row, juce::Component& side, int width, int gap)
{
    side.setBounds(row.removeFromRight(width));
    row.removeFromRight(gap);
    return row;
}

void fill(juce::ComboBox& combo, const std::vector<Choices::Choice>& choices)
{
    for (const auto& choice : choices)
        combo.addItem(choice.text, choice.id);
}

// The name the manager should open for a device menu; the no-device item means none.
juce::String chosenDeviceName(const juce::ComboBox* combo, const juce::String& current)
{
    if (combo == nullptr)
        return current;
    return combo->getSelectedId() == Choices::noDeviceId ? juce::String() : combo->getText();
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
            std::make_unique<juce::TextButton>(Choices::advancedSettingsButtonText(false));
        showAdvancedSettingsButton->setClickingTogglesState(true);
        showAdvancedSettingsButton->onClick = [this] { toggleAdvancedSettings(); };
        addAndMakeVisible(*showAdvancedSettingsButton);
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
    // The row height comes from the selector; alone the panel has nothing to lay out by.
    const auto* selector = findParentComponentOfClass<AudioDeviceSelectorComponent>();
    if (selector == nullptr)
        return;

    const auto rowHeight = selector->getItemHeight();
    const auto gap = rowHeight / 4;
    juce::Rectangle<int> area(proportionOfWidth(0.35f), 0, proportionOfWidth(0.6f), 3000);

    layOutInputSection(area, rowHeight, gap);
    area.removeFromTop(2 * gap);
    layOutOutputSection(area, rowHeight, gap);
    area.removeFromTop(2 * gap);
    layOutAdvancedSection(area, rowHeight, gap);

    setSize(getWidth(), area.getY());
}

void AudioDeviceSettingsPanel::layOutInputSection(juce::Rectangle<int>& area, int rowHeight, int gap)
{
    if (inputDeviceDropDown != nullptr)
    {
        // The meter lines up with the test button below it. That button is fitted to its text
        // only in the output section, so a first pass uses the width it had before.
        auto row = area.removeFromTop(rowHeight);
        const auto meterWidth = testButton != nullptr ? testButton->getWidth() : row.getWidth() / 6;
        inputDeviceDropDown->setBounds(placeAtRightEnd(row, *inputLevelMeter, meterWidth, gap));
        area.removeFromTop(gap);
    }

    if (inputChanList != nullptr)
        layOutChannelList(area, *inputChanList, *inputChanLabel, rowHeight, gap);
}

void AudioDeviceSettingsPanel::layOutOutputSection(juce::Rectangle<int>& area, int rowHeight, int gap)
{
    if (outputDeviceDropDown != nullptr)
    {
        auto row = area.removeFromTop(rowHeight);
        if (testButton != nullptr)
        {
            testButton->changeWidthToFitText(rowHeight);
            row = placeAtRightEnd(row, *testButton, testButton->getWidth(), gap);
        }
        outputDeviceDropDown->setBounds(row);
        area.removeFromTop(gap);
    }

    if (outputChanList != nullptr)
        layOutChannelList(area, *outputChanList, *outputChanLabel, rowHeight, gap);
}

void AudioDeviceSettingsPanel::layOutChannelList(juce::Rectangle<int>& area, ChannelSelectorListBox& list,
                                                 juce::Label& label, int rowHeight, int gap)
{
    list.setRowHeight(juce::jmin(22, rowHeight));
    list.setBounds(area.removeFromTop(list.getBestHeight(maxChannelListHeight)));
    // The label sits in the left margin, level with the middle of the list.
    label.setBounds(0, list.getBounds().getCentreY() - rowHeight / 2, area.getX(), rowHeight);
    area.removeFromTop(gap);
}

void AudioDeviceSettingsPanel::layOutAdvancedSection(juce::Rectangle<int>& area, int rowHeight, int gap)
{
    // The button only makes sense when it has both settings to hide.
    if (showAdvancedSettingsButton != nullptr && sampleRateDropDown != nullptr &&
        bufferSizeDropDown != nullptr)
    {
        showAdvancedSettingsButton->setBounds(area.removeFromTop(rowHeight));
        area.removeFromTop(gap);
        showAdvancedSettingsButton->changeWidthToFitText();
    }

    const auto visible = advancedSettingsVisible();

    for (auto* combo : {sampleRateDropDown.get(), bufferSizeDropDown.get()})
    {
        if (combo == nullptr)
            continue;
        combo->setVisible(visible);
        if (visible)
        {
            combo->setBounds(area.removeFromTop(rowHeight));
            area.removeFromTop(gap);
        }
    }

    area.removeFromTop(gap);

    if (showUIButton == nullptr && resetDeviceButton == nullptr)
        return;

    // The device's own buttons share one row, from the left, each as wide as its text.
    auto row = area.removeFromTop(rowHeight);
    for (auto* button : {showUIButton.get(), resetDeviceButton.get()})
    {
        if (button == nullptr)
            continue;
        button->setVisible(visible);
        button->changeWidthToFitText(rowHeight);
        button->setBounds(row.removeFromLeft(button->getWidth()));
        row.removeFromLeft(gap);
    }
    area.removeFromTop(gap);
}

bool AudioDeviceSettingsPanel::advancedSettingsVisible() const
{
    return showAdvancedSettingsButton == nullptr || showAdvancedSettingsButton->getToggleState();
}

void AudioDeviceSettingsPanel::applyDeviceChoice(bool inputChanged)
{
    auto config = setup.manager->getAudioDeviceSetup();
    config.outputDeviceName = chosenDeviceName(outputDeviceDropDown.get(), config.outputDeviceName);
    config.inputDeviceName = type.hasSeparateInputsAndOutputs()
                                 ? chosenDeviceName(inputDeviceDropDown.get(), config.inputDeviceName)
                                 : config.outputDeviceName;

    // A newly chosen device starts with the channels the manager picks for it, on the side the
    // user changed.
    (inputChanged ? config.useDefaultInputChannels : config.useDefaultOutputChannels) = true;

    const auto error = setup.manager->setAudioDeviceSetup(config, true);

    // The menus show what really opened, which may not be what was chosen.
    showCorrectDeviceName(inputDeviceDropDown.get(), true);
    showCorrectDeviceName(outputDeviceDropDown.get(), false);
    updateControlPanelButton();
    resized();

    reportOpenError(error);
}

void AudioDeviceSettingsPanel::applyChosenSetting(const juce::ComboBox& combo,
                                                  void (*store)(juce::AudioDeviceManager::AudioDeviceSetup&,
                                                                int))
{
    // Positive IDs are the values themselves; anything else is typed text or nothing chosen.
    const auto value = combo.getSelectedId();
    if (value <= 0)
        return;

    auto config = setup.manager->getAudioDeviceSetup();
    store(config, value);
    reportOpenError(setup.manager->setAudioDeviceSetup(config, true));
}

void AudioDeviceSettingsPanel::reportOpenError(const juce::String& error)
{
    if (error.isEmpty())
        return;

    juce::AlertWindow::showMessageBoxAsync(juce::MessageBoxIconType::WarningIcon,
                                           juce::translate("Error when trying to open audio device!"), error);
}

void AudioDeviceSettingsPanel::toggleAdvancedSettings()
{
    showAdvancedSettingsButton->setButtonText(
        Choices::advancedSettingsButtonText(showAdvancedSettingsButton->getToggleState()));
    resized();
}

void AudioDeviceSettingsPanel::showDeviceUIPanel()
{
    auto* device = setup.manager->getCurrentAudioDevice();
    if (device == nullptr || !runControlPanelModally(*device))
        return;

    // Settings changed in the device's own panel take effect only when the device reopens.
    resetDevice();
    getTopLevelComponent()->toFront(true);
}

bool AudioDeviceSettingsPanel::runControlPanelModally(juce::AudioIODevice& device)
{
    // The device's panel runs a modal loop of its own that our windows know nothing of: an
    // invisible modal blocker of ours keeps the rest of the interface still until it returns.
    juce::Component blocker;
    blocker.setOpaque(true);
    blocker.addToDesktop(0);
    blocker.enterModalState();
    return device.showControlPanel();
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

    // Without an open device the lists find no channels and go.
    updateChannelList(outputChanList, outputChanLabel, false);
    updateChannelList(inputChanList, inputChanLabel, true);

    if (auto* device = setup.manager->getCurrentAudioDevice())
        updateDeviceSettings(*device);
    else
        dropDeviceSettings();

    sendLookAndFeelChange();
    resized();
    setSize(getWidth(), getLowestY() + 4);
}

void AudioDeviceSettingsPanel::updateDeviceSettings(juce::AudioIODevice& device)
{
    updateSampleRateComboBox(device);
    updateBufferSizeComboBox(device);
}

void AudioDeviceSettingsPanel::dropDeviceSettings()
{
    // Without an open device there are no rates or sizes to offer, and no device to name in
    // the menus.
    sampleRateLabel.reset();
    bufferSizeLabel.reset();
    sampleRateDropDown.reset();
    bufferSizeDropDown.reset();

    for (auto* deviceMenu : {outputDeviceDropDown.get(), inputDeviceDropDown.get()})
        if (deviceMenu != nullptr)
            deviceMenu->setSelectedId(Choices::noDeviceId, juce::dontSendNotification);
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
    box->setSelectedId(Choices::idForDeviceIndex(index), juce::dontSendNotification);

    // Nothing to play a tone on without an output device.
    if (!isInput && testButton != nullptr)
        testButton->setEnabled(index >= 0);
}

void AudioDeviceSettingsPanel::addNamesToDeviceBox(juce::ComboBox& combo, bool isInputs)
{
    // Which item shows is left to showCorrectDeviceName, which every refill is followed by.
    combo.clear(juce::dontSendNotification);
    fill(combo, Choices::deviceChoices(type.getDeviceNames(isInputs)));
}

int AudioDeviceSettingsPanel::getLowestY() const
{
    auto lowest = 0;
    for (const auto* child : getChildren())
        lowest = juce::jmax(lowest, child->getBottom());
    return lowest;
}

std::unique_ptr<juce::TextButton> AudioDeviceSettingsPanel::makeButton(const juce::String& text,
                                                                       const juce::String& tooltip)
{
    auto button = std::make_unique<juce::TextButton>(juce::translate(text), juce::translate(tooltip));
    button->setLookAndFeel(textButtonLookAndFeel.get());
    addAndMakeVisible(*button);
    return button;
}

bool AudioDeviceSettingsPanel::deviceHasControlPanel() const
{
    const auto* device = setup.manager->getCurrentAudioDevice();
    return device != nullptr && device->hasControlPanel();
}

void AudioDeviceSettingsPanel::updateControlPanelButton()
{
    // Made afresh each time: the device behind it may have changed.
    showUIButton.reset();
    if (deviceHasControlPanel())
    {
        showUIButton = makeButton("CONTROL PANEL", "Opens the device's own control panel");
        showUIButton->onClick = [this] { showDeviceUIPanel(); };
    }
    resized();
}

void AudioDeviceSettingsPanel::updateResetButton()
{
    // Resetting is there for after the device's own control panel, so it comes and goes with it.
    if (!deviceHasControlPanel())
    {
        resetDeviceButton.reset();
        return;
    }

    if (resetDeviceButton != nullptr)
        return;

    resetDeviceButton =
        makeButton("RESET DEVICE", "Resets the audio interface - sometimes needed after "
                                   "changing a device's properties in its custom control panel");
    resetDeviceButton->onClick = [this] { resetDevice(); };
    resized();
}

void AudioDeviceSettingsPanel::updateOutputsComboBox()
{
    // A type without separate inputs picks its one device in this menu, so it is always there.
    const auto offersOutputs = setup.maxNumOutputChannels > 0 || !type.hasSeparateInputsAndOutputs();
    if (offersOutputs)
    {
        if (outputDeviceDropDown == nullptr)
            createOutputDeviceControls();
        addNamesToDeviceBox(*outputDeviceDropDown, false);
    }

    showCorrectDeviceName(outputDeviceDropDown.get(), false);
}

void AudioDeviceSettingsPanel::createOutputDeviceControls()
{
    outputDeviceDropDown = std::make_unique<juce::ComboBox>();
    outputDeviceDropDown->onChange = [this] { applyDeviceChoice(false); };
    addAndMakeVisible(*outputDeviceDropDown);

    const auto* labelText = type.hasSeparateInputsAndOutputs() ? "Output" : "Device";
    outputDeviceLabel = std::make_unique<juce::Label>(juce::String(), juce::translate(labelText));
    outputDeviceLabel->attachToComponent(outputDeviceDropDown.get(), true);

    // A test tone needs output channels, not merely a device menu.
    if (setup.maxNumOutputChannels > 0)
    {
        testButton = makeButton("TEST", "Plays a test tone");
        testButton->onClick = [this] { playTestSound(); };
    }
}

void AudioDeviceSettingsPanel::updateInputsComboBox()
{
    if (setup.maxNumInputChannels > 0 && type.hasSeparateInputsAndOutputs())
    {
        if (inputDeviceDropDown == nullptr)
            createInputDeviceControls();
        addNamesToDeviceBox(*inputDeviceDropDown, true);
    }

    showCorrectDeviceName(inputDeviceDropDown.get(), true);
}

void AudioDeviceSettingsPanel::createInputDeviceControls()
{
    inputDeviceDropDown = std::make_unique<juce::ComboBox>();
    inputDeviceDropDown->onChange = [this] { applyDeviceChoice(true); };
    addAndMakeVisible(*inputDeviceDropDown);

    inputDeviceLabel = std::make_unique<juce::Label>(juce::String(), juce::translate("Input"));
    inputDeviceLabel->attachToComponent(inputDeviceDropDown.get(), true);

    inputLevelMeter = std::make_unique<SimpleDeviceManagerInputLevelMeter>(*setup.manager);
    addAndMakeVisible(*inputLevelMeter);
}

void AudioDeviceSettingsPanel::updateChannelList(std::unique_ptr<ChannelSelectorListBox>& list,
                                                 std::unique_ptr<juce::Label>& label, bool isInput)
{
    auto* device = setup.manager->getCurrentAudioDevice();
    const auto channelsOnDevice =
        device == nullptr
            ? 0
            : (isInput ? device->getInputChannelNames() : device->getOutputChannelNames()).size();
    if (!Choices::offersChannelChoice(setup.minChannels(isInput), setup.maxChannels(isInput),
                                      channelsOnDevice))
    {
        label.reset();
        list.reset();
        return;
    }

    if (list == nullptr)
    {
        const auto boxType =
            isInput ? ChannelSelectorListBox::audioInputType : ChannelSelectorListBox::audioOutputType;
        list = std::make_unique<ChannelSelectorListBox>(
            setup, boxType,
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

juce::ComboBox& AudioDeviceSettingsPanel::prepareSettingComboBox(std::unique_ptr<juce::ComboBox>& combo,
                                                                 std::unique_ptr<juce::Label>& label,
                                                                 const char* labelText)
{
    if (combo == nullptr)
    {
        combo = std::make_unique<juce::ComboBox>();
        addAndMakeVisible(*combo);
        label = std::make_unique<juce::Label>(juce::String(), juce::translate(labelText));
        label->attachToComponent(combo.get(), true);
    }
    else
    {
        // Refilling must not count as the user choosing: the handler comes back once the
        // current value is shown.
        combo->clear();
        combo->onChange = nullptr;
    }
    return *combo;
}

void AudioDeviceSettingsPanel::updateSampleRateComboBox(juce::AudioIODevice& device)
{
    auto& combo = prepareSettingComboBox(sampleRateDropDown, sampleRateLabel, "Sample rate");
    fill(combo, Choices::sampleRateChoices(device.getAvailableSampleRates()));
    // By text, so that a current rate the device does not list still shows.
    combo.setText(Choices::sampleRateText(device.getCurrentSampleRate()), juce::dontSendNotification);
    combo.onChange = [this]
    {
        applyChosenSetting(*sampleRateDropDown, [](juce::AudioDeviceManager::AudioDeviceSetup& config,
                                                   int rate) { config.sampleRate = rate; });
    };
}

void AudioDeviceSettingsPanel::updateBufferSizeComboBox(juce::AudioIODevice& device)
{
    auto& combo = prepareSettingComboBox(bufferSizeDropDown, bufferSizeLabel, "Audio buffer size");
    fill(combo, Choices::bufferSizeChoices(device.getAvailableBufferSizes(), device.getCurrentSampleRate()));
    combo.setSelectedId(device.getCurrentBufferSizeSamples(), juce::dontSendNotification);
    combo.onChange = [this]
    {
        applyChosenSetting(*bufferSizeDropDown, [](juce::AudioDeviceManager::AudioDeviceSetup& config,
                                                   int size) { config.bufferSize = size; });
    };
}
} // namespace Velnor
