#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The on/bypass footswitch as the host sees it. The framework's boolean parameter keeps any
// raw value a host writes (1e9, -3, NaN) and would report it back as the normalised value;
// this one always reports the switch position it acts on, 0 or 1.
class FootswitchParameter final : public juce::AudioParameterBool
{
public:
    using juce::AudioParameterBool::AudioParameterBool;

private:
    float getValue() const override { return get() ? 1.0f : 0.0f; }
};
