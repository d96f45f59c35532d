/*
 * A label created with empty name and text whose mouse-wheel override ignores every wheel event
 * instead of using the base Label handling.
 */
#include "KnobTextBoxLabel.h"

namespace Velnor
{
KnobTextBoxLabel::KnobTextBoxLabel() : juce::Label(juce::String(), juce::String()) {}

KnobTextBoxLabel::~KnobTextBoxLabel() = default;

void KnobTextBoxLabel::mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) {}
} // namespace Velnor
