#pragma once

#include <juce_graphics/juce_graphics.h>

// Gaussian blur of an ARGB image (all four premultiplied channels), for glows, blooms and
// soft shadows.
class Blur final
{
public:
    static juce::Image gaussian(const juce::Image& source, float sigma);

    // A soft shadow: the source's coverage, blurred, tinted and moved by the offset.
    static juce::Image shadow(const juce::Image& source, float sigma, juce::Colour colour,
                              juce::Point<float> offset);
};
