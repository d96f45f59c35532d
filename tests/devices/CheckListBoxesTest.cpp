#include "ChannelSelectorListBox.h"
#include "MidiInputSelectorComponentListBox.h"

#include "DeviceTestSupport.h"
#include "PixelChecks.h"
#include "UiTestSupport.h"
#include "VelnorLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// Pixels of the grey message (much lighter than either dark list background) in the upper and
// the lower half of the list, inside its outline.
std::pair<int, int> messagePixels(juce::ListBox& list)
{
    const auto image = tsbtest::renderComponent(list);
    const auto text = [](juce::Colour c) { return c.getAlpha() > 0x80 && c.getBrightness() > 0.35f; };
    const auto inside = image.getBounds().reduced(1);
    auto upper = inside;
    const auto upperHalf = upper.removeFromTop(image.getHeight() / 2 - 1);
    return {tsbtest::countPixels(image, upperHalf, text), tsbtest::countPixels(image, upper, text)};
}
} // namespace

// An empty list says so in grey in its upper half, under the framework's opaque list
// background as under the product's translucent one.
TEST(DeviceCheckLists, EmptyListsSaySo)
{
    auto manager = tsbtest::makeTestDeviceManager();
    manager->closeAudioDevice();
    const Velnor::AudioDeviceSetupDetails details{manager.get(), 0, 2, 0, 2, false};
    Velnor::LookAndFeel velnor;

    for (auto* lookAndFeel :
         {static_cast<juce::LookAndFeel*>(nullptr), static_cast<juce::LookAndFeel*>(&velnor)})
    {
        SCOPED_TRACE(lookAndFeel == nullptr ? "framework look" : "product look");
        Velnor::AudioDeviceSettingsPanel::ChannelSelectorListBox channels(
            details, Velnor::AudioDeviceSettingsPanel::ChannelSelectorListBox::audioInputType,
            "(no audio input channels found)");
        channels.setLookAndFeel(lookAndFeel);
        channels.setRowHeight(22);
        channels.setBounds(0, 0, 300, 46);
        EXPECT_EQ(channels.getNumRows(), 0);
        const auto [upper, lower] = messagePixels(channels);
        EXPECT_GT(upper, 20);
        EXPECT_EQ(lower, 0);
        if (lookAndFeel != nullptr)
            tsbtest::saveArtefact(tsbtest::renderComponent(channels), "devices-emptylist");
        channels.setLookAndFeel(nullptr);

        Velnor::AudioDeviceSelectorComponent::MidiInputSelectorComponentListBox midi(
            *manager, "(No MIDI inputs available)");
        if (midi.getNumRows() == 0)
        {
            midi.setLookAndFeel(lookAndFeel);
            midi.setRowHeight(22);
            midi.setBounds(0, 0, 300, 46);
            EXPECT_GT(messagePixels(midi).first, 20);
            midi.setLookAndFeel(nullptr);
        }
    }
}
