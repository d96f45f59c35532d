#pragma once

#include <juce_graphics/juce_graphics.h>

// A rectangle with rounded corners as a distance field: how far a point lies outside its
// outline (negative inside) and which way is outwards there. Shaders use it for smooth edges,
// rolled-over rims and soft shadows.
class RoundedBox final
{
public:
    RoundedBox(juce::Rectangle<float> bounds, float cornerRadius);

    struct Edge
    {
        float distance;
        float outX;
        float outY;
    };

    Edge edgeAt(float x, float y) const;
    float distance(float x, float y) const { return edgeAt(x, y).distance; }
    // How much of a pixel centred on the point lies inside.
    float coverage(float x, float y) const;

    juce::Rectangle<float> bounds() const { return box; }
    RoundedBox reduced(float amount) const;

private:
    juce::Rectangle<float> box;
    float corner;
};
