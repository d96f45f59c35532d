/*
 * Shows the knob's linear 0..1 gain in decibels and parses typed text back, both through the
 * shared knob text helpers.
 */
#include "VelnorKnobLin2dB.h"

#include "KnobValueText.h"

VelnorKnobLin2dB::VelnorKnobLin2dB(const juce::String& name) : VelnorKnob(name, 0.001) {}

VelnorKnobLin2dB::~VelnorKnobLin2dB() = default;

juce::String VelnorKnobLin2dB::getTextFromValue(double value)
{
    return Velnor::KnobText::linearTwoDecibelText(value);
}

double VelnorKnobLin2dB::getValueFromText(const juce::String& text)
{
    // Both the raw text and the framework's parsed number go to the helper, so it can look at the
    // text itself as well as the number.
    return Velnor::KnobText::linearTwoDecibelValue(text, juce::Slider::getValueFromText(text));
}
