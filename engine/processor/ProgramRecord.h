#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

// One host program: two complete sets of the eight parameter values (channels A and B)
// and, per channel, the preset file last loaded into or saved from it.
//
// Automation writes the values on the host's thread while the message thread (or the host's
// state save) reads them, so the values and the active channel are atomics; the audio thread
// never reads them. Being atomic, a record is not copied as a whole: values are read and
// written one by one.
struct ProgramRecord final
{
    static constexpr int numChannels = 2;
    static constexpr int numValues = 8;
    static constexpr const char* initialPresetPath = "V1 TRI REF Earth Movement.vtsbp";

    using ChannelValues = std::array<std::atomic<float>, numValues>;

    // 0 (A) or 1 (B); the live parameters always show this channel.
    std::atomic<int> activeChannel{0};
    // A bare file name lies in the preset folder; paths set by loading or saving are absolute.
    std::array<juce::String, numChannels> presetPath{{initialPresetPath, initialPresetPath}};
    // Normalised values in parameter order.
    std::array<ChannelValues, numChannels> values{};

    // A copy of one channel's values (0 or 1), read one by one.
    std::array<float, numValues> channelValues(size_t channel) const
    {
        std::array<float, numValues> copy{};
        for (size_t i = 0; i < copy.size(); ++i)
            copy[i] = values[channel][i].load();
        return copy;
    }
};
