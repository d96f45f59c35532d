#pragma once

#include "ArtMath.h"

// One light for every element of the pedal face: a soft key light above the top left corner,
// seen by a viewer straight in front of the face. Knobs, switch, screws, LED and enclosure all
// shade with these functions, so their highlights and shadows agree.
class Lighting final
{
public:
    // Towards the key light: up and to the left, about 37 degrees above the face.
    static Vec3 toLight();
    static Vec3 toViewer() { return {0.0f, 0.0f, 1.0f}; }

    // Where cast shadows fall, in artwork pixels per pixel of height above the face.
    static juce::Point<float> shadowDirection();

    static float diffuse(Vec3 normal);
    static float specular(Vec3 normal, float power);

    // Highlight of a surface brushed along the given direction (in the face's plane): a bright
    // streak across the brushing, through the point that faces the light.
    static float brushedSpecular(Vec3 brushDirection, float power);

    // Mirror-polished metal: what it reflects of a studio with a soft box at the key light, a
    // weaker fill from the lower right, dark walls at the horizon and, below the horizon, the
    // surface the part stands on.
    static Rgb chrome(Vec3 normal, Rgb surfaceBelow);
};
