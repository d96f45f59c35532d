#pragma once

#include "VelnorKnob.h"

// A linear gain 0..1 shown in decibels, 0 dB at the middle.
class VelnorKnobLin2dB final : public VelnorKnob
{
public:
    explicit VelnorKnobLin2dB(const juce::String& name);
    ~VelnorKnobLin2dB() override;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorKnobLin2dB)
};
