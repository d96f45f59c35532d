/*
 * Maps the knob's 0..1 value, in steps of 0.001, to and from a -10 to +10 reading through the
 * shared knob text helpers.
 */
#include "VelnorKnobPlusMin10.h"

#include "KnobValueText.h"

VelnorKnobPlusMin10::VelnorKnobPlusMin10(const juce::String& name) : VelnorKnob(name, 0.001) {}

VelnorKnobPlusMin10::~VelnorKnobPlusMin10() = default;

juce::String VelnorKnobPlusMin10::getTextFromValue(double value)
{
    return Velnor::KnobText::plusMinusTenText(value);
}

double VelnorKnobPlusMin10::getValueFromText(const juce::String& text)
{
    // The framework parses the typed text to a number before plusMinusTenValue turns it into 0..1.
    return Velnor::KnobText::plusMinusTenValue(juce::Slider::getValueFromText(text));
}
