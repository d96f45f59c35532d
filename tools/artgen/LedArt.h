#pragma once

#include <juce_graphics/juce_graphics.h>

// The on/bypass LED: a red dome lens that sits in the face's chrome bezel. Frame 0 is dark,
// frame 3 fully lit with a white-hot core and a bloom that spills over the bezel; frames 1
// and 2 are a third and two thirds of the way.
class LedArt final
{
public:
    static juce::Image strip();
    static void paintFrame(juce::Image& frame, float brightness);
};
