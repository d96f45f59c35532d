#pragma once

#include "FactoryPresetTable.h"

#include <juce_core/juce_core.h>

#include <vector>

// Writes factory presets with the processor's own preset save, so that a factory preset is byte
// for byte what the pedal writes when a user saves the same settings.
class FactoryPresetWriter final
{
public:
    FactoryPresetWriter() = delete;

    // The circuit variants as the processor names them, in parameter order.
    static juce::StringArray variantNames();

    // Writes "<name>.vtsbp" for every preset into folder (made when missing), after removing the
    // preset files a previous run left there, so a renamed preset leaves no stale file behind.
    static juce::Result writeAll(const std::vector<FactoryPreset>& presets, const juce::File& folder);
};
