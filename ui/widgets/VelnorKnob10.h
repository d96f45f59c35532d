/*
 * Declares a film-strip knob whose overridden text conversions read and write a 0 to 10 scale over
 * its 0..1 value.
 */
#pragma once

#include "VelnorKnob.h"

// A pedal knob whose value reads 0 to 10.
class VelnorKnob10 final : public VelnorKnob
{
public:
    explicit VelnorKnob10(const juce::String& name);
    ~VelnorKnob10() override;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorKnob10)
};
