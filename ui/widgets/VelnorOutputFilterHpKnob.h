/*
 * Declares a film-strip knob whose overridden text conversions read and write the output high-pass
 * frequency over its 0..1 value.
 */
#pragma once

#include "VelnorKnob.h"

// Output high-pass frequency, 5 Hz to 1 kHz.
class VelnorOutputFilterHpKnob final : public VelnorKnob
{
public:
    explicit VelnorOutputFilterHpKnob(const juce::String& name);
    ~VelnorOutputFilterHpKnob() override;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorOutputFilterHpKnob)
};
