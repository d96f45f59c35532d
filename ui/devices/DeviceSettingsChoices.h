#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// What the device-settings panel offers in its menus, worked out from what a device reports,
// apart from the combo boxes so that it can be checked without a device or a display.
namespace Velnor::DeviceSettingsChoices
{
// One menu item: its text and the combo-box item ID it carries.
struct Choice final
{
    juce::String text;
    int id = 0;

    bool operator==(const Choice& other) const { return text == other.text && id == other.id; }
};

// The item of the device menus that means "no device"; its ID is -1.
juce::String noDeviceText();
constexpr int noDeviceId = -1;

// Device menus list the type's devices with IDs 1, 2, ..., then the no-device item; a device the
// type does not know (index -1) shows as the no-device item.
std::vector<Choice> deviceChoices(const juce::StringArray& deviceNames);
int idForDeviceIndex(int deviceIndex);

// The item ID (position + 1) of a device in a menu listing `identifiers` in order; 0, which
// selects nothing, when there is no such device or none is asked for.
int idOfListed(const juce::StringArray& identifiers, const juce::String& wanted);

// Rates in whole hertz: the item ID is the rate, so choosing an item gives the rate to set.
juce::String sampleRateText(double rate);
std::vector<Choice> sampleRateChoices(const juce::Array<double>& rates);

// Each size with the latency it means at the device's current rate, in milliseconds to one
// decimal; a device that reports no rate yet is reckoned at 48 kHz. The item ID is the size.
std::vector<Choice> bufferSizeChoices(const juce::Array<int>& sizes, double currentRate);

// Whether a channel list is worth showing: the application wants channels of this direction and
// the device has more of them than the application insists on (else there is nothing to pick).
bool offersChannelChoice(int minWanted, int maxWanted, int channelsOnDevice);

// The advanced-settings button says what a click will do next (the settings start hidden).
juce::String advancedSettingsButtonText(bool showing);
} // namespace Velnor::DeviceSettingsChoices
