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
    float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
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

inline constexpr float pi = 3.14159265358979323846f;
