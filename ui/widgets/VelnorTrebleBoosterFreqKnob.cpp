#include "VelnorTrebleBoosterFreqKnob.h"

#include "KnobValueText.h"

VelnorTrebleBoosterFreqKnob::VelnorTrebleBoosterFreqKnob(const juce::String& name) : VelnorKnob(name)
{
    setRange(0.0, 1.0, 0.00001);
}

VelnorTrebleBoosterFreqKnob::~VelnorTrebleBoosterFreqKnob() = default;

juce::String VelnorTrebleBoosterFreqKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::trebleBoosterFrequencyText(value);
}
