#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor
{
// A small meter of a device manager's input level, polled 20 times a second while it shows and
// drawn by the look-and-feel's level meter (skewed by a cube root so that quiet input still
// shows). While it is not showing it reads as silent.
class SimpleDeviceManagerInputLevelMeter final : public juce::Component, public juce::Timer
{
public:
    explicit SimpleDeviceManagerInputLevelMeter(juce::AudioDeviceManager& manager);
    ~SimpleDeviceManagerInputLevelMeter() override;

    void paint(juce::Graphics& g) override;
    void timerCallback() override;

private:
    juce::AudioDeviceManager& manager;
    juce::AudioDeviceManager::LevelMeter::Ptr inputLevelGetter;
    float level = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SimpleDeviceManagerInputLevelMeter)
};
} // namespace Velnor
