/*
 * Declares a film-strip knob whose overridden text conversions read and write a -10 to +10 scale
 * over its 0..1 value.
 */
#pragma once

#include "VelnorKnob.h"

// A knob reading -10 to +10.
class VelnorKnobPlusMin10 final : public VelnorKnob
{
public:
    explicit VelnorKnobPlusMin10(const juce::String& name);
    ~VelnorKnobPlusMin10() override;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorKnobPlusMin10)
};
