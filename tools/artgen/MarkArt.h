#pragma once

#include <juce_graphics/juce_graphics.h>

// The maker's mark that the About box animates: a ring, a V inside it and the name VELNOR
// below, on black. Over the 37 frames of the strip the ring draws itself round, the V's two
// arms follow, the name's letters rise into place one after another and a glint of light
// crosses the finished mark; the About box plays it forward, holds the last frame and plays
// it back. Frame 0, which the About box never shows, is the empty start.
class MarkArt final
{
public:
    static juce::Image strip();

    // The mark as it stands at `progress` (0 nothing, 1 complete) in a 240 x 240 square,
    // placed by the transform. The face prints the complete mark as the maker's emblem.
    static void paintMark(juce::Graphics& g, const juce::AffineTransform& placement, float progress,
                          juce::Colour colour, bool withName);

    // The square the ring fills, outer edges included, in the mark's 240 x 240 square.
    static juce::Rectangle<float> ringBounds();

    static void paintFrame(juce::Image& frame, int index);
};
