#include "AudioDeviceSettingsPanel.h"

#include "AlertActions.h"
#include "ChannelSelectorListBox.h"
#include "DeviceTestSupport.h"
#include "MouseActions.h"
#include "PixelChecks.h"
#include "SimpleDeviceManagerInputLevelMeter.h"
#include "TextButtonLookAndFeel.h"
#include "UiTestSupport.h"
#include "VelnorLookAndFeel.h"

#include <gtest/gtest.h>

#include <map>

using tsbtest::buttonWithText;
using tsbtest::labelled;
using tsbtest::SelectorFixture;

namespace
{
using ChannelList = Velnor::AudioDeviceSettingsPanel::ChannelSelectorListBox;

bool hasTextButtonLook(juce::Component& component)
{
    return dynamic_cast<Velnor::AudioDeviceSettingsPanel::TextButtonLookAndFeel*>(
               &component.getLookAndFeel()) != nullptr;
}
} // namespace

// The panel lays the input section out before the output section, each followed by a double
// gap, then sample rate and buffer size: rows of the item height from 35 % of the width, a
// quarter of the item height between them, the channel lists as tall as their rows.
TEST(AudioDeviceSettingsPanel, InputBeforeOutputWithDoubleGaps)
{
    SelectorFixture fixture;
    auto& selector = *fixture.selector;

    for (const int h : {24, 32})
    {
        SCOPED_TRACE(h);
        selector.setItemHeight(h);
        auto* panel = fixture.panel();
        ASSERT_NE(panel, nullptr);
        const auto gap = h / 4;
        const auto row = juce::jmin(22, h);

        auto* inputCombo = labelled(*panel, "Input");
        auto* inputList = labelled(*panel, "Input Channels");
        auto* outputCombo = labelled(*panel, "Output");
        auto* outputList = labelled(*panel, "Output Channels");
        auto* rateCombo = labelled(*panel, "Sample rate");
        auto* bufferCombo = labelled(*panel, "Audio buffer size");
        ASSERT_TRUE(inputCombo && inputList && outputCombo && outputList && rateCombo && bufferCombo);

        int y = 0;
        EXPECT_EQ(inputCombo->getBounds(), (juce::Rectangle<int>{175, y, inputCombo->getWidth(), h}));
        y += h + gap;
        EXPECT_EQ(inputList->getBounds(), (juce::Rectangle<int>{175, y, 300, 2 * row + 2}));
        y += 2 * row + 2 + gap;
        y += 2 * gap;
        EXPECT_EQ(outputCombo->getBounds(), (juce::Rectangle<int>{175, y, outputCombo->getWidth(), h}));
        y += h + gap;
        EXPECT_EQ(outputList->getBounds(), (juce::Rectangle<int>{175, y, 300, 4 * row + 2}));
        y += 4 * row + 2 + gap;
        y += 2 * gap;
        EXPECT_EQ(rateCombo->getBounds(), (juce::Rectangle<int>{175, y, 300, h}));
        y += h + gap;
        EXPECT_EQ(bufferCombo->getBounds(), (juce::Rectangle<int>{175, y, 300, h}));
        y += h + gap;
        y += gap;
        EXPECT_EQ(panel->getHeight(), y);

        // The channel labels fill the left-hand 35 %, centred on their lists.
        for (const auto* name : {"Input Channels", "Output Channels"})
        {
            auto* label = tsbtest::labelWithText(*panel, name);
            auto* list = labelled(*panel, name);
            EXPECT_EQ(label->getBounds(),
                      (juce::Rectangle<int>{0, list->getBounds().getCentreY() - h / 2, 175, h}));
        }
    }

    // At the usual item height the figures are these.
    selector.setItemHeight(24);
    EXPECT_EQ(labelled(*fixture.panel(), "Output")->getY(), 94);
    EXPECT_EQ(labelled(*fixture.panel(), "Sample rate")->getY(), 232);
    EXPECT_EQ(fixture.panel()->getHeight(), 298);
}

// The input meter sits at the right end of the input row as wide as the test button at the
// right end of the output row, the combos one gap short of them; without a test button the
// meter takes a sixth of the row.
TEST(AudioDeviceSettingsPanel, MeterMatchesTheTestButtonOrASixthOfTheRow)
{
    {
        SelectorFixture fixture;
        auto* panel = fixture.panel();
        auto* meter = tsbtest::descendantsOfType<Velnor::SimpleDeviceManagerInputLevelMeter>(*panel).front();
        auto* test = buttonWithText(*panel, "TEST");
        ASSERT_NE(test, nullptr);
        EXPECT_GT(test->getWidth(), 24);
        EXPECT_EQ(meter->getWidth(), test->getWidth());
        EXPECT_EQ(meter->getRight(), 475);
        EXPECT_EQ(test->getRight(), 475);
        EXPECT_EQ(labelled(*panel, "Input")->getRight(), meter->getX() - 6);
        EXPECT_EQ(labelled(*panel, "Output")->getRight(), test->getX() - 6);
        EXPECT_EQ(test->getY(), labelled(*panel, "Output")->getY());
        EXPECT_EQ(meter->getY(), 0);
    }
    {
        SelectorFixture inputsOnly({}, false, 2, 0);
        auto* panel = inputsOnly.panel();
        EXPECT_EQ(buttonWithText(*panel, "TEST"), nullptr);
        EXPECT_EQ(labelled(*panel, "Output"), nullptr);
        auto* meter = tsbtest::descendantsOfType<Velnor::SimpleDeviceManagerInputLevelMeter>(*panel).front();
        EXPECT_EQ(meter->getBounds(), (juce::Rectangle<int>{425, 0, 50, 24}));
        EXPECT_EQ(labelled(*panel, "Input")->getBounds(), (juce::Rectangle<int>{175, 0, 244, 24}));
    }
}

// Outside a selector the panel has no item height to lay out by: resizing it only resizes it.
TEST(AudioDeviceSettingsPanel, OutsideASelectorKeepsItsSize)
{
    auto manager = tsbtest::makeTestDeviceManager();
    Velnor::AudioDeviceSetupDetails details{manager.get(), 0, 2, 0, 4, false};
    Velnor::AudioDeviceSettingsPanel panel(*manager->getAvailableDeviceTypes()[0], details, false);
    panel.updateAllControls();
    panel.setBounds(0, 0, 400, 123);
    panel.setBounds(0, 0, 410, 321);
    EXPECT_EQ(panel.getBounds(), (juce::Rectangle<int>{0, 0, 410, 321}));
    EXPECT_EQ(labelled(panel, "Output")->getBounds(), (juce::Rectangle<int>{}));
}

// With an "advanced" button the sample rate and buffer size stay hidden until it is switched
// on, and it says what a click will do. Without a device there are neither, and the button
// alone is not placed at all.
TEST(AudioDeviceSettingsPanel, AdvancedSettingsBehindTheirButton)
{
    SelectorFixture fixture({}, true);
    auto* panel = fixture.panel();
    auto* advanced = buttonWithText(*panel, "Show advanced settings...");
    ASSERT_NE(advanced, nullptr);
    auto* rate = labelled(*panel, "Sample rate");
    auto* buffer = labelled(*panel, "Audio buffer size");
    ASSERT_TRUE(rate && buffer);
    EXPECT_FALSE(rate->isVisible());
    EXPECT_FALSE(buffer->isVisible());
    // In the place of the sample rate, fitted to its text.
    EXPECT_EQ(advanced->getPosition(), (juce::Point<int>{175, 232}));
    EXPECT_FALSE(hasTextButtonLook(*advanced));

    advanced->triggerClick();
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the advanced settings shown", [&] { return advanced->getToggleState(); }));
    EXPECT_EQ(advanced->getButtonText(), "Hide advanced settings...");
    EXPECT_TRUE(rate->isVisible());
    EXPECT_EQ(rate->getY(), 232 + 24 + 6);
    EXPECT_EQ(buffer->getY(), 232 + 2 * (24 + 6));

    advanced->triggerClick();
    ASSERT_TRUE(tsbtest::messageLoopUntil("the advanced settings hidden",
                                          [&] { return !advanced->getToggleState(); }));
    EXPECT_EQ(advanced->getButtonText(), "Show advanced settings...");
    EXPECT_FALSE(rate->isVisible());

    // A panel made while no device is open.
    auto manager = tsbtest::makeTestDeviceManager();
    manager->closeAudioDevice();
    Velnor::AudioDeviceSelectorComponent selector(*manager, 0, 2, 0, 4, false, false, false, true);
    selector.setSize(500, 700);
    auto* idle = tsbtest::descendantsOfType<Velnor::AudioDeviceSettingsPanel>(selector).front();
    auto* alone = buttonWithText(*idle, "Show advanced settings...");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(labelled(*idle, "Sample rate"), nullptr);
    EXPECT_EQ(alone->getBounds(), (juce::Rectangle<int>{}));
}

// The panel's texts: labels without colons, the device's buttons in capitals with their
// tooltips, the "none" entry of the device lists, rates in whole hertz and buffer sizes with
// their duration.
TEST(AudioDeviceSettingsPanel, TextsAsTheProductWritesThem)
{
    tsbtest::TestDeviceSpec spec;
    spec.hasControlPanel = true;
    SelectorFixture fixture(spec);
    auto* panel = fixture.panel();

    for (const auto* text :
         {"Input", "Output", "Input Channels", "Output Channels", "Sample rate", "Audio buffer size"})
        EXPECT_NE(labelled(*panel, text), nullptr) << text;

    const std::map<juce::String, juce::String> tooltips{
        {"TEST", "Plays a test tone"},
        {"CONTROL PANEL", "Opens the device's own control panel"},
        {"RESET DEVICE",
         "Resets the audio interface - sometimes needed after changing a device's properties in "
         "its custom control panel"},
    };
    for (const auto& [text, tooltip] : tooltips)
    {
        auto* button = buttonWithText(*panel, text);
        ASSERT_NE(button, nullptr) << text;
        EXPECT_EQ(button->getTooltip(), tooltip);
        EXPECT_TRUE(hasTextButtonLook(*button)) << text;
    }

    auto* output = dynamic_cast<juce::ComboBox*>(labelled(*panel, "Output"));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->getItemText(0), "Test Out");
    EXPECT_EQ(output->getItemText(1), "Broken Out");
    EXPECT_EQ(output->getItemText(2), "<< none >>");
    EXPECT_EQ(output->getItemId(2), -1);
    EXPECT_EQ(output->getText(), "Test Out");

    auto* rate = dynamic_cast<juce::ComboBox*>(labelled(*panel, "Sample rate"));
    EXPECT_EQ(rate->getItemText(0), "44100 Hz");
    EXPECT_EQ(rate->getItemText(2), "96000 Hz");
    EXPECT_EQ(rate->getText(), "44100 Hz");
    auto* buffer = dynamic_cast<juce::ComboBox*>(labelled(*panel, "Audio buffer size"));
    EXPECT_EQ(buffer->getItemText(1), "256 samples (5.8 ms)");
    EXPECT_EQ(buffer->getItemId(1), 256);

    // Control-panel and reset buttons share a row below the buffer size, left to right.
    auto* controlPanel = buttonWithText(*panel, "CONTROL PANEL");
    auto* reset = buttonWithText(*panel, "RESET DEVICE");
    EXPECT_EQ(controlPanel->getX(), 175);
    EXPECT_EQ(reset->getX(), controlPanel->getRight() + 6);
    EXPECT_EQ(reset->getY(), controlPanel->getY());
    EXPECT_EQ(controlPanel->getY(), buffer->getBottom() + 6 + 6);

    // A device type without separate inputs and outputs calls its one list "Device".
    tsbtest::switchDeviceType(*fixture.manager, "Other Audio");
    ASSERT_TRUE(tsbtest::messageLoopUntil("the one device list",
                                          [&] { return labelled(*fixture.panel(), "Device") != nullptr; }));
    EXPECT_EQ(labelled(*fixture.panel(), "Input"), nullptr);
}

// The check lists flip channels within the wanted counts: return on a row (or a click in its
// tick column) switches that channel; in stereo pairs a row is a pair of channels.
TEST(AudioDeviceSettingsPanel, ChannelListsSwitchChannels)
{
    SelectorFixture fixture;
    auto* outputs = dynamic_cast<ChannelList*>(labelled(*fixture.panel(), "Output Channels"));
    ASSERT_NE(outputs, nullptr);
    ASSERT_EQ(outputs->getNumRows(), 4);
    const auto outputChannels = [&] { return fixture.manager->getAudioDeviceSetup().outputChannels; };
    EXPECT_EQ(outputChannels().toInteger(), 0b0011);

    outputs->returnKeyPressed(2);
    EXPECT_EQ(outputChannels().toInteger(), 0b0111);
    outputs->returnKeyPressed(0);
    EXPECT_EQ(outputChannels().toInteger(), 0b0110);

    SelectorFixture pairs({}, false, 2, 4, true);
    auto* pairList = dynamic_cast<ChannelList*>(labelled(*pairs.panel(), "Output Channels"));
    ASSERT_NE(pairList, nullptr);
    ASSERT_EQ(pairList->getNumRows(), 2);
    juce::Image row(juce::Image::ARGB, 300, 22, true);
    {
        juce::Graphics g(row);
        pairList->paintListBoxItem(1, g, 300, 22, false);
    }
    EXPECT_FALSE(tsbtest::inkBounds(row, {30, 0, 270, 22}).isEmpty()) << "the pair's name is drawn";
    pairList->returnKeyPressed(1);
    EXPECT_EQ(pairs.manager->getAudioDeviceSetup().outputChannels.toInteger(), 0b1111);
}

// On screen, a click in a row's tick column switches its channel; a click on its name only
// selects the row.
TEST(AudioDeviceSettingsPanel, ClickInTheTickColumnSwitchesTheChannel)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    Velnor::LookAndFeel lookAndFeel;
    SelectorFixture fixture;
    fixture.selector->setLookAndFeel(&lookAndFeel);
    fixture.selector->addToDesktop(0);
    fixture.selector->setVisible(true);
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    auto* outputs = dynamic_cast<ChannelList*>(labelled(*fixture.panel(), "Output Channels"));
    ASSERT_NE(outputs, nullptr);
    const auto outputChannels = [&]
    { return fixture.manager->getAudioDeviceSetup().outputChannels.toInteger(); };

    // Row 3 (the fourth channel): 1 pixel outline, 22-pixel rows.
    tsbtest::clickAt(*outputs, {150, 1 + 3 * 22 + 11});
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(outputChannels(), 0b0011);
    EXPECT_EQ(outputs->getSelectedRow(), 3);

    tsbtest::clickAt(*outputs, {10, 1 + 3 * 22 + 11});
    ASSERT_TRUE(tsbtest::messageLoopUntil("the fourth output switched on",
                                          [&] { return outputChannels() == 0b1011; }));

    // The picture: the selector in the product's look on the panel's black.
    juce::Image picture(juce::Image::ARGB, fixture.selector->getWidth(), fixture.selector->getHeight(), true);
    {
        juce::Graphics g(picture);
        g.fillAll(juce::Colour{0xff000000});
        g.drawImageAt(tsbtest::renderComponent(*fixture.selector), 0, 0);
    }
    tsbtest::saveArtefact(picture, "devices-selector");
    fixture.selector->removeFromDesktop();
    fixture.selector->setLookAndFeel(nullptr);
}

// What only an open device offers goes when the device closes, and comes back with it; the
// device menus then name no device.
TEST(AudioDeviceSettingsPanel, DeviceControlsGoAndComeWithTheDevice)
{
    SelectorFixture fixture;
    auto* panel = fixture.panel();
    const auto deviceControlsShown = [&]
    {
        auto shown = 0;
        for (const auto* text : {"Input Channels", "Output Channels", "Sample rate", "Audio buffer size"})
            shown += labelled(*panel, text) != nullptr ? 1 : 0;
        return shown;
    };
    ASSERT_EQ(deviceControlsShown(), 4);

    fixture.manager->closeAudioDevice();
    panel->updateAllControls();
    EXPECT_EQ(deviceControlsShown(), 0);
    EXPECT_EQ(tsbtest::labelWithText(*panel, "Input Channels"), nullptr);
    EXPECT_EQ(tsbtest::labelWithText(*panel, "Output Channels"), nullptr);
    for (const auto* menu : {"Input", "Output"})
        EXPECT_EQ(dynamic_cast<juce::ComboBox*>(labelled(*panel, menu))->getSelectedId(), -1) << menu;

    fixture.manager->restartLastAudioDevice();
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the device's four controls", [&] { return deviceControlsShown() == 4; }));
    EXPECT_EQ(dynamic_cast<juce::ComboBox*>(labelled(*panel, "Output"))->getText(), "Test Out");
}

// A device that cannot be opened brings up the framework's warning with the manager's error
// text, and the list then shows what is really open: nothing.
TEST(AudioDeviceSettingsPanel, DeviceThatFailsToOpenRaisesTheWarning)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    SelectorFixture fixture;
    auto* output = dynamic_cast<juce::ComboBox*>(labelled(*fixture.panel(), "Output"));
    ASSERT_NE(output, nullptr);
    output->setSelectedId(2, juce::sendNotificationSync);

    auto* alert = tsbtest::waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getName(), "Error when trying to open audio device!");
    EXPECT_TRUE(alert->getDescription().contains("cannot be opened"));
    EXPECT_EQ(alert->getAlertType(), juce::MessageBoxIconType::WarningIcon);

    auto* current = dynamic_cast<juce::ComboBox*>(labelled(*fixture.panel(), "Output"));
    EXPECT_EQ(current->getSelectedId(), -1);
    EXPECT_EQ(fixture.manager->getCurrentAudioDevice(), nullptr);

    tsbtest::click(*tsbtest::descendantsOfType<juce::TextButton>(*alert).front());
    EXPECT_TRUE(tsbtest::messageLoopUntil("the warning to close",
                                          [] { return tsbtest::foremostAlert() == nullptr; }));
}

// The panel's buttons wear the panel's look-and-feel, and no button points at it any more by
// the time it goes: when the channel lists (destroyed just before it) go, every button is
// already back on the inherited look. The panel is dropped while its reset button shows, as
// when the user switches device type; the sanitizer build watches for stale pointers.
TEST(AudioDeviceSettingsPanel, ButtonsLetGoOfTheLookAndFeelBeforeItGoes)
{
    tsbtest::TestDeviceSpec spec;
    spec.hasControlPanel = true;
    SelectorFixture fixture(spec);
    auto* panel = fixture.panel();
    ASSERT_NE(buttonWithText(*panel, "RESET DEVICE"), nullptr);

    const auto buttons = tsbtest::descendantsOfType<juce::TextButton>(*panel);
    int styled = 0;
    for (auto* button : buttons)
        styled += hasTextButtonLook(*button) ? 1 : 0;
    EXPECT_EQ(styled, 3);

    struct Watcher final : juce::ComponentListener
    {
        std::vector<juce::Component::SafePointer<juce::TextButton>> buttons;
        int listsDeleted = 0;
        int buttonsStillStyled = 0;
        void componentBeingDeleted(juce::Component&) override
        {
            ++listsDeleted;
            for (auto& button : buttons)
                if (button != nullptr)
                    buttonsStillStyled += hasTextButtonLook(*button) ? 1 : 0;
        }
    } watcher;
    for (auto* button : buttons)
        watcher.buttons.emplace_back(button);
    std::vector<juce::Component::SafePointer<ChannelList>> lists;
    for (auto* list : tsbtest::descendantsOfType<ChannelList>(*panel))
    {
        list->addComponentListener(&watcher);
        lists.emplace_back(list);
    }
    ASSERT_EQ(lists.size(), 2u);

    juce::Component::SafePointer<Velnor::AudioDeviceSettingsPanel> old{panel};
    tsbtest::switchDeviceType(*fixture.manager, "Other Audio");
    ASSERT_TRUE(tsbtest::messageLoopUntil("the old panel to go", [&] { return old == nullptr; }));
    for (auto& list : lists)
        if (list != nullptr)
            list->removeComponentListener(&watcher);
    EXPECT_EQ(watcher.listsDeleted, 2);
    EXPECT_EQ(watcher.buttonsStillStyled, 0);

    // The new panel works as the old one did.
    fixture.selector->setItemHeight(28);
    tsbtest::switchDeviceType(*fixture.manager, "Test Audio");
    EXPECT_TRUE(
        tsbtest::messageLoopUntil("the new panel's reset button", [&]
                                  { return buttonWithText(*fixture.panel(), "RESET DEVICE") != nullptr; }));
}

// The meter reads the manager's input level while it shows, and reads silence while it does
// not (off screen it stays dark however loud the input).
TEST(SimpleDeviceManagerInputLevelMeter, ShowsInputOnlyWhileShowing)
{
    SelectorFixture fixture;
    auto* meter =
        tsbtest::descendantsOfType<Velnor::SimpleDeviceManagerInputLevelMeter>(*fixture.panel()).front();
    auto* device = fixture.manager->testDevice();
    ASSERT_NE(device, nullptr);

    const auto silent = tsbtest::renderComponent(*meter);
    device->process(0.9f, 256);
    for (int tick = 0; tick < 5; ++tick)
        meter->timerCallback();
    const auto offScreen = tsbtest::renderComponent(*meter);
    for (int y = 0; y < silent.getHeight(); ++y)
        for (int x = 0; x < silent.getWidth(); ++x)
            ASSERT_EQ(offScreen.getPixelAt(x, y), silent.getPixelAt(x, y)) << x << "," << y;

    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "the meter on screen needs a display";

    fixture.selector->addToDesktop(0);
    fixture.selector->setVisible(true);
    juce::Image lit;
    const auto differsFromSilent = [&]
    {
        device->process(0.9f, 256);
        lit = tsbtest::renderComponent(*meter);
        for (int y = 0; y < silent.getHeight(); ++y)
            for (int x = 0; x < silent.getWidth(); ++x)
                if (lit.getPixelAt(x, y) != silent.getPixelAt(x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE(tsbtest::messageLoopUntil("the meter to show the input", differsFromSilent));
    tsbtest::saveArtefact(lit, "devices-inputmeter");
    fixture.selector->removeFromDesktop();
}
