#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One host program: two complete sets of the eight parameter values (channels A and B)
// and, per channel, the preset file last loaded into or saved from it.
struct ProgramRecord final
{
    static constexpr int numChannels = 2;
    static constexpr int numValues = 8;
    static constexpr const char* initialPresetPath = "V1 TRI REF Earth Movement.vtsbp";

    // 0 (A) or 1 (B); the live parameters always show this channel.
    int activeChannel = 0;
    // A bare file name lies in the preset folder; paths set by loading or saving are absolute.
    std::array<juce::String, numChannels> presetPath{{initialPresetPath, initialPresetPath}};
    // Normalised values in parameter order.
    std::array<std::array<float, numValues>, numChannels> values{};
};
