/*
 * Converts the output low-pass knob's value to display text, and typed text back to a value,
 * through the shared KnobText helpers.
 */
#include "VelnorOutputFilterLpKnob.h"

#include "KnobValueText.h"

VelnorOutputFilterLpKnob::VelnorOutputFilterLpKnob(const juce::String& name) : VelnorKnob(name, 0.001) {}

VelnorOutputFilterLpKnob::~VelnorOutputFilterLpKnob() = default;

juce::String VelnorOutputFilterLpKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::outputFilterLpText(value);
}

double VelnorOutputFilterLpKnob::getValueFromText(const juce::String& text)
{
    // The slider's own parsing reads the number first; the helper then maps that number to the
    // knob's value.
    return Velnor::KnobText::outputFilterLpValue(juce::Slider::getValueFromText(text));
}
