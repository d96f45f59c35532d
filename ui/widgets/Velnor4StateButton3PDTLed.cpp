/*
 * Paints a footswitch whose LED flag is set from outside and fed into the frame choice together
 * with the toggle and mouse state.
 */
#include "Velnor4StateButton3PDTLed.h"

Velnor4StateButton3PDTLed::Velnor4StateButton3PDTLed(const juce::String& name) : Velnor4StateButton(name) {}

Velnor4StateButton3PDTLed::~Velnor4StateButton3PDTLed() = default;

void Velnor4StateButton3PDTLed::setLedState(bool on)
{
    // The flag is always stored. lastLedState is updated after the repaint request, so repeated
    // reports of the same state cost nothing.
    ledOn = on;
    if (ledOn == lastLedState)
        return;

    repaint();
    lastLedState = ledOn;
}

void Velnor4StateButton3PDTLed::paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                            bool shouldDrawButtonAsDown)
{
    auto state = stateFor(shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    // stateFor does not set the LED, so it is added here before the footswitchLed order picks the
    // frame.
    state.ledOn = ledOn;
    drawButtonFrame(g,
                    Velnor::FilmStrip::frameForButton(Velnor::FilmStrip::ButtonStrip::footswitchLed, state));
}
