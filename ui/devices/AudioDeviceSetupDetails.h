#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

namespace Velnor
{
// What a device-settings panel and its channel lists need to know about the selector that made
// them: the manager they configure and the channel counts the application wants.
struct AudioDeviceSetupDetails final
{
    juce::AudioDeviceManager* manager = nullptr;
    int minNumInputChannels = 0;
    int maxNumInputChannels = 0;
    int minNumOutputChannels = 0;
    int maxNumOutputChannels = 0;
    bool useStereoPairs = false;

    // The wanted counts on the input side, or else the output side.
    int minChannels(bool input) const { return input ? minNumInputChannels : minNumOutputChannels; }
    int maxChannels(bool input) const { return input ? maxNumInputChannels : maxNumOutputChannels; }
};
} // namespace Velnor
