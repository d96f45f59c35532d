#pragma once

#include <juce_graphics/juce_graphics.h>

// The pedal's knob: a machined aluminium knob seen from above, a brushed cap with a polished
// chamfer over a knurled skirt, with a black engraved pointer. Frame k of the strip shows the
// pointer at -150 + 3k degrees from straight up (clockwise positive), so the 101 frames sweep
// 300 degrees; the light stays put while the knurling and the pointer turn.
class KnobArt final
{
public:
    static juce::Image strip();

    static void paintFrame(juce::Image& frame, float pointerRadians);
};
