/*
 * Declares the treble-booster frequency knob, which overrides only the value-to-text display and
 * leaves text-to-value conversion to the inherited code.
 */
#pragma once

#include "VelnorKnob.h"

// Treble-booster frequency, 200 to 800 hz.
class VelnorTrebleBoosterFreqKnob final : public VelnorKnob
{
public:
    explicit VelnorTrebleBoosterFreqKnob(const juce::String& name);
    ~VelnorTrebleBoosterFreqKnob() override;

    juce::String getTextFromValue(double value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorTrebleBoosterFreqKnob)
};
