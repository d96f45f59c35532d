/*
 * Shows the treble-booster frequency knob's value as text through the KnobText helper; typed text
 * keeps the inherited parsing.
 */
#include "VelnorTrebleBoosterFreqKnob.h"

#include "KnobValueText.h"

VelnorTrebleBoosterFreqKnob::VelnorTrebleBoosterFreqKnob(const juce::String& name) : VelnorKnob(name, 0.00001)
{
}

VelnorTrebleBoosterFreqKnob::~VelnorTrebleBoosterFreqKnob() = default;

juce::String VelnorTrebleBoosterFreqKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::trebleBoosterFrequencyText(value);
}
