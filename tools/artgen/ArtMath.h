#pragma once

// Small value types for shading: a direction or normal in the artwork's space (x to the right,
// y downwards as on screen, z out of the face towards the viewer) and a colour in floating point.

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 normalised() const
    {
        const auto l = length();
        return l > 0.0f ? *this * (1.0f / l) : Vec3{0.0f, 0.0f, 1.0f};
    }
};

struct Rgb
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
    Rgb operator*(Rgb o) const { return {r * o.r, g * o.g, b * o.b}; }
    static Rgb grey(float v) { return {v, v, v}; }
    static Rgb of(juce::Colour c) { return {c.getFloatRed(), c.getFloatGreen(), c.getFloatBlue()}; }
    Rgb mixedWith(Rgb o, float t) const { return *this * (1.0f - t) + o * t; }
    juce::Colour toColour(float alpha = 1.0f) const
    {
        return juce::Colour::fromFloatRGBA(std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f),
                                           std::clamp(b, 0.0f, 1.0f), std::clamp(alpha, 0.0f, 1.0f));
    }
};

// A shaded sub-sample: straight (not premultiplied) colour and coverage.
struct Sample
{
    Rgb colour;
    float alpha = 0.0f;
};

inline float smoothStep(float edge0, float edge1, float x)
{
    const auto t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How much of a pixel lies inside an outline when its centre is `inside` pixels within it
// (negative: outside): the one-pixel ramp that smooths every edge the shaders draw.
inline float edgeCoverage(float inside)
{
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

// Coverage of a bar with rounded ends that lies along an axis from `from` to `to`, `halfWidth`
// to either side, for a point `along` the axis and `across` it.
inline float barCoverage(float along, float across, float from, float to, float halfWidth)
{
    const auto nearest = std::clamp(along, from, to);
    return edgeCoverage(halfWidth - std::hypot(along - nearest, across));
}

// A point seen from the centre of a round part: its offset, its distance and the unit vector
// outwards (straight up at the centre itself).
struct Radial
{
    float dx = 0.0f;
    float dy = 0.0f;
    float r = 0.0f;
    Vec3 out;

    static Radial of(float x, float y, juce::Point<float> centre)
    {
        const auto dx = x - centre.x;
        const auto dy = y - centre.y;
        const auto r = std::sqrt(dx * dx + dy * dy);
        return {dx, dy, r, r > 0.0f ? Vec3{dx / r, dy / r, 0.0f} : Vec3{0.0f, -1.0f, 0.0f}};
    }
};

// The normal of a round part's surface at a point whose outward unit vector is `out`, where
// the surface drops `slope` pixels for every pixel outwards (0: flat, facing the viewer). Knobs,
// switch and their rims are all such surfaces of revolution.
inline Vec3 slopedNormal(Vec3 out, float slope)
{
    return (out * slope + Vec3{0.0f, 0.0f, 1.0f}).normalised();
}

inline constexpr float pi = 3.14159265358979323846f;
