/*
 * Draws a toggle button from a strip of four frames stacked vertically. setImage stores the image
 * and recomputes the frame geometry. On each paint, stateFor gathers the toggle and mouse flags,
 * FilmStrip picks the frame for this strip's order, and drawButtonFrame paints it. Subclasses
 * override paintButton only to choose another strip order or add the LED flag.
 */
#include "Velnor4StateButton.h"

Velnor4StateButton::Velnor4StateButton(const juce::String& name) : juce::Button(name)
{
    // Clicking flips the toggle state, and that state chooses between the off and on frames.
    setClickingTogglesState(true);
}

Velnor4StateButton::~Velnor4StateButton() = default;

void Velnor4StateButton::setImage(const juce::Image& newImage)
{
    image = newImage;
    // A null image keeps the frame sizes it had.
    geometry = Velnor::FilmStrip::geometryFor(image, framesPerStrip, geometry);
    repaint();
}

int Velnor4StateButton::getFrameHeight() const
{
    // Example: a 400-pixel-high image gives 100-pixel frames.
    return image.isValid() ? image.getHeight() / framesPerStrip : 0;
}

int Velnor4StateButton::getFrameWidth() const
{
    return image.isValid() ? image.getWidth() : 0;
}

void Velnor4StateButton::paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                     bool shouldDrawButtonAsDown)
{
    drawButtonFrame(g, Velnor::FilmStrip::frameForButton(
                           Velnor::FilmStrip::ButtonStrip::offHighlightedOn,
                           stateFor(shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown)));
}

Velnor::FilmStrip::ButtonState Velnor4StateButton::stateFor(bool highlighted, bool down) const
{
    // Gathers what frameForButton reads. Subclasses may add fields such as the LED flag before
    // use.
    Velnor::FilmStrip::ButtonState state;
    state.clickingTogglesState = getClickingTogglesState();
    state.toggledOn = getToggleState();
    state.highlighted = highlighted;
    state.down = down;
    return state;
}

void Velnor4StateButton::drawButtonFrame(juce::Graphics& g, int frame) const
{
    // The opacity is set before drawing, so the frame is drawn through it.
    g.setOpacity(isEnabled() ? 1.0f : 0.4f);
    Velnor::FilmStrip::drawFrame(g, image, geometry, frame, getLocalBounds());
}
