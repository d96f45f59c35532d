/*
 * Paints the footswitch with its base button's state handling but through the footswitch strip
 * order, so the chosen frame follows off, off pressed, on, on pressed.
 */
#include "Velnor4StateButton3PDT.h"

Velnor4StateButton3PDT::Velnor4StateButton3PDT(const juce::String& name) : Velnor4StateButton(name) {}

Velnor4StateButton3PDT::~Velnor4StateButton3PDT() = default;

void Velnor4StateButton3PDT::paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                         bool shouldDrawButtonAsDown)
{
    // Only the strip order differs from the base.
    drawButtonFrame(g, Velnor::FilmStrip::frameForButton(
                           Velnor::FilmStrip::ButtonStrip::footswitch,
                           stateFor(shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown)));
}
