/*
 * Sets up a 0..1 vertical-drag rotary slider with no text box, and passes the drag state and the
 * reversed flag to its own look-and-feel, which reads them when painting.
 */
#include "Knob.h"

namespace Velnor
{
Knob::Knob()
{
    setSliderStyle(juce::Slider::RotaryVerticalDrag);
    setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // 0.001 as the single-precision value it is stored as elsewhere.
    setRange(0.0, 1.0, 0.0010000000474974513);
    setLookAndFeel(&knobLookAndFeel);
    onDragEnd = [this] { knobLookAndFeel.dragging = false; };
}

Knob::~Knob()
{
    // Clears the pointer before the member look-and-feel is destroyed along with this knob.
    setLookAndFeel(nullptr);
}

void Knob::mouseDrag(const juce::MouseEvent& e)
{
    juce::Slider::mouseDrag(e);
    knobLookAndFeel.dragging = true;
}

void Knob::setReversed(bool shouldBeReversed)
{
    knobLookAndFeel.reversed = shouldBeReversed;
}
} // namespace Velnor
