#pragma once

#include "VelnorKnob.h"

// Pitch in semitones: fifty positions (a step of 1/49 in single precision), the lowest an
// octave below the others (-36, -24 .. +24).
class VelnorPitchSemiToneKnob final : public VelnorKnob
{
public:
    explicit VelnorPitchSemiToneKnob(const juce::String& name);
    ~VelnorPitchSemiToneKnob() override;

    juce::String getTextFromValue(double value) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorPitchSemiToneKnob)
};
