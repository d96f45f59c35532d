#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// The factory presets as the sound designer writes them: one line per preset, in the terms the
// pedal shows (knobs 0 to 10, input gain in dB, the wet share in percent). The circuit variant
// is the start of the preset's name, so a name always says which circuit it plays.
//
//   # comment
//   V1 TRI REF Warm Wall | sustain 7 | tone 3.8 | level 5.5 | input 0 | wet 100
//
// Every field after the name is optional: one left out keeps the processor's own default.
struct FactoryPreset
{
    juce::String name;
    int variant = 0;
    // Normalised parameter values, as the processor stores them; empty where the table is silent.
    std::optional<float> sustain;
    std::optional<float> tone;
    std::optional<float> level;
    std::optional<float> inputVol;
    std::optional<float> dryWet;
};

class FactoryPresetTable final
{
public:
    FactoryPresetTable() = delete;

    // Reads the whole table; variantNames are the circuit variants in parameter order. Fails
    // with the line number and the reason on the first line that is not a valid preset.
    static juce::Result parse(const juce::String& text, const juce::StringArray& variantNames,
                              std::vector<FactoryPreset>& presets);

    // The pedal's scales turned into normalised values.
    static float knobToNormalised(double knob);
    static float decibelsToInputVol(double decibels);
    static float percentToDryWet(double percent);
};
