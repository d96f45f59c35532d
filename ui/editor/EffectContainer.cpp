/*
 * Draws the stored image at its own pixel size from the top-left corner; because the source and
 * destination rectangles match, any scaling comes from the component's transform.
 */
#include "EffectContainer.h"

EffectContainer::EffectContainer(const juce::String&, const juce::Image& background) : image(background) {}

EffectContainer::~EffectContainer() = default;

void EffectContainer::paint(juce::Graphics& g)
{
    g.drawImage(image, 0, 0, image.getWidth(), image.getHeight(), 0, 0, image.getWidth(), image.getHeight(),
                false);
}
