/*
 * Converts between the knob's 0..1 value, in steps of 0.001, and its 0 to 10 text through the
 * shared knob text helpers.
 */
#include "VelnorKnob10.h"

#include "KnobValueText.h"

VelnorKnob10::VelnorKnob10(const juce::String& name) : VelnorKnob(name, 0.001) {}

VelnorKnob10::~VelnorKnob10() = default;

juce::String VelnorKnob10::getTextFromValue(double value)
{
    return Velnor::KnobText::tenStepText(value);
}

double VelnorKnob10::getValueFromText(const juce::String& text)
{
    // The framework first parses the typed number, then tenStepValue maps it into 0..1.
    return Velnor::KnobText::tenStepValue(juce::Slider::getValueFromText(text));
}
