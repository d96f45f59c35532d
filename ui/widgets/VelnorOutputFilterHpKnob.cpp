#include "VelnorOutputFilterHpKnob.h"

#include "KnobValueText.h"

VelnorOutputFilterHpKnob::VelnorOutputFilterHpKnob(const juce::String& name) : VelnorKnob(name)
{
    setRange(0.0, 1.0, 0.001);
}

VelnorOutputFilterHpKnob::~VelnorOutputFilterHpKnob() = default;

juce::String VelnorOutputFilterHpKnob::getTextFromValue(double value)
{
    return Velnor::KnobText::outputFilterHpText(value);
}

double VelnorOutputFilterHpKnob::getValueFromText(const juce::String& text)
{
    return Velnor::KnobText::outputFilterHpValue(juce::Slider::getValueFromText(text));
}
