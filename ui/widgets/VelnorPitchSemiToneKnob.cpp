/*
 * Shows the pitch knob's value as text through the KnobText helper; typed text keeps the inherited
 * parsing, which this class does not override.
 */
#include "VelnorPitchSemiToneKnob.h"

#include "KnobValueText.h"

VelnorPitchSemiToneKnob::VelnorPitchSemiToneKnob(const juce::String& name)
    : VelnorKnob(name, 0.020408159121870995)
{
}

VelnorPitchSemiToneKnob::~VelnorPitchSemiToneKnob() = default;

juce::String VelnorPitchSemiToneKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::pitchSemitoneText(value);
}
