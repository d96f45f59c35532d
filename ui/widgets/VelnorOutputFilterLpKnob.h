/*
 * Declares the output low-pass knob, a VelnorKnob that overrides both conversions, so typed
 * entries are parsed back through the same mapping used for display.
 */
#pragma once

#include "VelnorKnob.h"

// Output low-pass frequency, 1 kHz to 20 kHz.
class VelnorOutputFilterLpKnob final : public VelnorKnob
{
public:
    explicit VelnorOutputFilterLpKnob(const juce::String& name);
    ~VelnorOutputFilterLpKnob() override;

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorOutputFilterLpKnob)
};
