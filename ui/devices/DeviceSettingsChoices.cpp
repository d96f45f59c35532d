/*
 * Builds text and item IDs for the device, sample-rate and buffer-size menus from plain lists. IDs
 * map a chosen item straight back: device index + 1, the rate, the size, -1 for no device.
 */
#include "DeviceSettingsChoices.h"

namespace Velnor::DeviceSettingsChoices
{
juce::String noDeviceText()
{
    return "<< " + juce::translate("none") + " >>";
}

std::vector<Choice> deviceChoices(const juce::StringArray& deviceNames)
{
    std::vector<Choice> choices;
    // One more than the names, for the no-device item added last.
    choices.reserve(static_cast<size_t>(deviceNames.size()) + 1);
    for (int index = 0; index < deviceNames.size(); ++index)
        choices.push_back({deviceNames[index], idForDeviceIndex(index)});
    choices.push_back({noDeviceText(), noDeviceId});
    return choices;
}

int idForDeviceIndex(int deviceIndex)
{
    // Index 0 gives ID 1; any negative index gives -1.
    return deviceIndex < 0 ? noDeviceId : deviceIndex + 1;
}

int idOfListed(const juce::StringArray& identifiers, const juce::String& wanted)
{
    if (wanted.isEmpty())
        return 0;
    // indexOf gives -1 for a missing name, so +1 yields 0.
    return identifiers.indexOf(wanted) + 1;
}

juce::String sampleRateText(double rate)
{
    return juce::String(juce::roundToInt(rate)) + " Hz";
}

std::vector<Choice> sampleRateChoices(const juce::Array<double>& rates)
{
    std::vector<Choice> choices;
    choices.reserve(static_cast<size_t>(rates.size()));
    for (const auto rate : rates)
        choices.push_back({sampleRateText(rate), juce::roundToInt(rate)});
    return choices;
}

std::vector<Choice> bufferSizeChoices(const juce::Array<int>& sizes, double currentRate)
{
    constexpr double assumedRate = 48000.0;
    // Only a rate of exactly 0 counts as unreported.
    const auto rate = currentRate == 0.0 ? assumedRate : currentRate;

    std::vector<Choice> choices;
    choices.reserve(static_cast<size_t>(sizes.size()));
    for (const auto size : sizes)
    {
        // 512 samples at 48000 Hz: 512000 / 48000 = 10.67, shown as "512 samples (10.7 ms)".
        const auto milliseconds = size * 1000.0 / rate;
        choices.push_back({juce::String(size) + " samples (" + juce::String(milliseconds, 1) + " ms)", size});
    }
    return choices;
}

bool offersChannelChoice(int minWanted, int maxWanted, int channelsOnDevice)
{
    // A minimum of 2 on a 2-channel device gives false: every channel is needed.
    return maxWanted > 0 && minWanted < channelsOnDevice;
}

juce::String advancedSettingsButtonText(bool showing)
{
    return juce::translate(showing ? "Hide advanced settings..." : "Show advanced settings...");
}
} // namespace Velnor::DeviceSettingsChoices
