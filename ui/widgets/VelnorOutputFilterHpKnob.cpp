/*
 * Shows the knob's 0..1 value, in steps of 0.001, as the output high-pass frequency and parses
 * typed text back through the shared knob text helpers.
 */
#include "VelnorOutputFilterHpKnob.h"

#include "KnobValueText.h"

VelnorOutputFilterHpKnob::VelnorOutputFilterHpKnob(const juce::String& name) : VelnorKnob(name, 0.001) {}

VelnorOutputFilterHpKnob::~VelnorOutputFilterHpKnob() = default;

juce::String VelnorOutputFilterHpKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::outputFilterHpText(value);
}

double VelnorOutputFilterHpKnob::getValueFromText(const juce::String& text)
{
    // The framework parses the typed text to a number first, and outputFilterHpValue maps that
    // number into 0..1.
    return Velnor::KnobText::outputFilterHpValue(juce::Slider::getValueFromText(text));
}
