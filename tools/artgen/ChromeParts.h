#pragma once

#include "ArtMath.h"

// Small polished parts fixed to the face: the pan-head screws that hold the face plate and
// the bezel ring the LED sits in. Each is a shader of a position on the face.
class ChromeParts final
{
public:
    // A cross-head pan screw of the given radius; the cross is turned by `turn` radians.
    static Sample screw(float x, float y, juce::Point<float> centre, float radius, float turn);

    // A rounded ring between the two radii, open in the middle.
    static Sample bezel(float x, float y, juce::Point<float> centre, float inner, float outer);
};
