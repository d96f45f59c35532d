/*
 * A 0..1 rotary slider with no text box whose paint draws the film-strip frame matching the
 * current value in place of the framework's knob. The frame is worked out again from value and
 * range on every paint.
 */
#include "VelnorKnob.h"

VelnorKnob::VelnorKnob(const juce::String& name, double interval) : juce::Slider(name)
{
    setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    // The range is always 0..1, and subclasses show their own units only through the text
    // conversions.
    setRange(0.0, 1.0, interval);
    setSliderStyle(juce::Slider::RotaryVerticalDrag);
}

VelnorKnob::~VelnorKnob() = default;

void VelnorKnob::setImage(const juce::Image& newImage, int frameCount)
{
    image = newImage;
    geometry = Velnor::FilmStrip::geometryFor(image, frameCount, geometry);
    repaint();
}

void VelnorKnob::paint(juce::Graphics& g)
{
    // Passing the current minimum and maximum keeps the frame right if a caller changes the range.
    const auto frame =
        Velnor::FilmStrip::frameForKnobValue(getValue(), getMinimum(), getMaximum(), geometry.frameCount);
    Velnor::FilmStrip::drawFrame(g, image, geometry, frame, getLocalBounds());
}
