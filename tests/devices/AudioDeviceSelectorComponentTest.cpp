/*
 * Exercises the audio device selector over a test device manager: where its rows sit and how they
 * scale with the item height, which texts they carry, how picking a device type swaps the settings
 * panel, and which rows are left out when options or types are missing. The first two tests build
 * a SelectorFixture, which owns the manager and selector; the last builds its own manager with one
 * type.
 */
#include "AudioDeviceSelectorComponent.h"

#include "DeviceTestSupport.h"
#include "UiTestSupport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <gtest/gtest.h>

using tsbtest::labelled;
using tsbtest::SelectorFixture;

// Device type on top, then the type's panel across the whole width, then the MIDI inputs and
// the MIDI output; labels without colons; the MIDI output offers "none" first.
TEST(AudioDeviceSelectorComponent, LayoutAndTexts)
{
    SelectorFixture fixture;
    auto& selector = *fixture.selector;
    auto* panel = fixture.panel();
    ASSERT_NE(panel, nullptr);

    auto* type = dynamic_cast<juce::ComboBox*>(labelled(selector, "Audio device type"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getBounds(), (juce::Rectangle<int>{175, 15, 300, 24}));
    EXPECT_EQ(type->getText(), "Test Audio");
    EXPECT_EQ(type->getNumItems(), 2);
    auto* typeLabel = tsbtest::labelWithText(selector, "Audio device type");
    ASSERT_NE(typeLabel, nullptr);
    EXPECT_EQ(typeLabel->getJustificationType(), juce::Justification::centredRight);

    // 15 + 24 + three gaps of 6.
    EXPECT_EQ(panel->getBounds(), (juce::Rectangle<int>{0, 57, 500, 298}));

    auto* midiInputs = labelled(selector, "MIDI inputs");
    ASSERT_NE(midiInputs, nullptr);
    EXPECT_EQ(midiInputs, selector.getMidiInputsList());
    auto* midiInputsLabel = tsbtest::labelWithText(selector, "MIDI inputs");
    ASSERT_NE(midiInputsLabel, nullptr);
    EXPECT_EQ(midiInputsLabel->getJustificationType(), juce::Justification::topRight);
    // Rows follow one another after a gap of a quarter of the item height, 6 at the default 24.
    EXPECT_EQ(midiInputs->getY(), panel->getBottom() + 6);
    EXPECT_EQ(midiInputs->getX(), 175);
    // At least two rows of 22 plus 2 for the list's outline.
    EXPECT_GE(midiInputs->getHeight(), 2 * 22 + 2);

    auto* midiOutput = dynamic_cast<juce::ComboBox*>(labelled(selector, "MIDI Output"));
    ASSERT_NE(midiOutput, nullptr);
    auto* midiOutputLabel = tsbtest::labelWithText(selector, "MIDI Output");
    ASSERT_NE(midiOutputLabel, nullptr);
    EXPECT_EQ(midiOutputLabel->getName(), "lm");
    EXPECT_EQ(midiOutput->getItemText(0), "<< none >>");
    EXPECT_EQ(midiOutput->getItemId(0), -1);
    // When Bluetooth MIDI pairing is available, an extra 24-high row and its gap sit between the
    // inputs and the output.
    const auto midiOutputTop = juce::BluetoothMidiDevicePairingDialogue::isAvailable()
                                   ? midiInputs->getBottom() + 6 + 24 + 6
                                   : midiInputs->getBottom() + 6;
    EXPECT_EQ(midiOutput->getY(), midiOutputTop);
    // The selector ends 24 below its last row.
    EXPECT_EQ(selector.getHeight(), midiOutput->getBottom() + 24);

    selector.setItemHeight(32);
    EXPECT_EQ(selector.getItemHeight(), 32);
    EXPECT_EQ(type->getHeight(), 32);
    // With item height 32 the gap becomes 32 / 4 = 8, so the panel starts at 15 + 32 + 3 * 8 = 71.
    EXPECT_EQ(panel->getY(), 15 + 32 + 3 * 8);
}

// Picking another device type switches the manager to it and replaces the panel with one
// made for that type.
TEST(AudioDeviceSelectorComponent, PickingATypeReplacesThePanel)
{
    SelectorFixture fixture;
    // A SafePointer turns null once its panel is deleted, which is how the replacement is
    // detected.
    juce::Component::SafePointer<Velnor::AudioDeviceSettingsPanel> first{fixture.panel()};
    auto* type = dynamic_cast<juce::ComboBox*>(labelled(*fixture.selector, "Audio device type"));
    ASSERT_NE(type, nullptr);

    // Id 2 is the second type; the synchronous notification makes the switch happen before the
    // checks run.
    type->setSelectedId(2, juce::sendNotificationSync);
    EXPECT_EQ(fixture.manager->getCurrentAudioDeviceType(), "Other Audio");
    EXPECT_EQ(first, nullptr);
    auto* second = fixture.panel();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tsbtest::descendantsOfType<Velnor::AudioDeviceSettingsPanel>(*fixture.selector).size(), 1u);
    EXPECT_NE(labelled(*second, "Device"), nullptr);
    EXPECT_EQ(second->getY(), 57);
}

// One device type gives no type list; without MIDI options there is no MIDI list or output.
TEST(AudioDeviceSelectorComponent, OffersOnlyWhatIsAskedAndAvailable)
{
    std::vector<std::unique_ptr<juce::AudioIODeviceType>> types;
    types.push_back(std::make_unique<tsbtest::TestAudioIODeviceType>(
        "Only Audio", juce::StringArray{"In"}, juce::StringArray{"Out"}, true, tsbtest::TestDeviceSpec{}));
    tsbtest::TestDeviceManager manager(std::move(types));
    manager.initialise(2, 2, nullptr, true);

    // The trailing flags are all false here; with them and a single device type, none of the
    // optional rows appear.
    Velnor::AudioDeviceSelectorComponent selector(manager, 0, 2, 0, 2, false, false, false, false);
    selector.setSize(400, 600);
    EXPECT_EQ(labelled(selector, "Audio device type"), nullptr);
    EXPECT_EQ(selector.getMidiInputsList(), nullptr);
    EXPECT_EQ(labelled(selector, "MIDI Output"), nullptr);
    auto* panel = tsbtest::descendantsOfType<Velnor::AudioDeviceSettingsPanel>(selector).front();
    // Without a type row the panel starts at the top margin of 15 rather than 57.
    EXPECT_EQ(panel->getY(), 15);
    // The height is the panel's bottom, one gap of 6, then the 24 bottom margin.
    EXPECT_EQ(selector.getHeight(), panel->getBottom() + 6 + 24);
}
