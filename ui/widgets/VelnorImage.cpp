/*
 * Shows one frame of a film strip. setImage stores the strip and its geometry. setValue maps a
 * proportion to a frame and repaints only on change, and paint draws that frame into the
 * component's bounds.
 */
#include "VelnorImage.h"

VelnorImage::VelnorImage(const juce::String& name) : juce::Component(name)
{
    setWantsKeyboardFocus(false);
}

VelnorImage::~VelnorImage() = default;

void VelnorImage::setImage(const juce::Image& newImage, int frameCount)
{
    image = newImage;
    // The previous geometry is passed in, so a null image keeps the frame sizes it had.
    geometry = Velnor::FilmStrip::geometryFor(image, frameCount, geometry);
    repaint();
}

void VelnorImage::setValue(float proportion)
{
    // The frame count comes from the stored geometry, so setImage must have been called for the
    // value to map onto the strip.
    const auto frame = Velnor::FilmStrip::frameForProportion(proportion, geometry.frameCount);
    if (frame == currentFrame)
        return;

    currentFrame = frame;
    repaint();
}

void VelnorImage::paint(juce::Graphics& g)
{
    Velnor::FilmStrip::drawFrame(g, image, geometry, currentFrame, getLocalBounds());
}
