/*
 * Shading under one fixed key light: Lambert diffuse, a halfway-vector highlight, a brushed
 * highlight that depends on the brush direction, and a chrome model that reads a simple room along
 * the reflected view ray. Every function takes the light from toLight, so shadows and highlights
 * agree.
 */
#include "Lighting.h"

Vec3 Lighting::toLight()
{
    static const Vec3 direction = Vec3{-0.52f, -0.62f, 0.62f}.normalised();
    return direction;
}

juce::Point<float> Lighting::shadowDirection()
{
    const auto l = toLight();
    // This is a shadow's offset per unit of height: the light's x and y over its z. Here that is
    // about (0.84, 1.0), so shadows fall right and down.
    return {-l.x / l.z, -l.y / l.z};
}

float Lighting::diffuse(Vec3 normal)
{
    return std::max(0.0f, normal.dot(toLight()));
}

float Lighting::specular(Vec3 normal, float power)
{
    const auto halfway = (toLight() + toViewer()).normalised();
    return std::pow(std::max(0.0f, normal.dot(halfway)), power);
}

float Lighting::brushedSpecular(Vec3 brushDirection, float power)
{
    const auto t = brushDirection.normalised();
    const auto tl = t.dot(toLight());
    const auto tv = t.dot(toViewer());
    const auto strand =
        std::sqrt(std::max(0.0f, 1.0f - tl * tl)) * std::sqrt(std::max(0.0f, 1.0f - tv * tv)) - tl * tv;
    return std::pow(std::max(0.0f, strand), power);
}

Rgb Lighting::chrome(Vec3 normal, Rgb surfaceBelow)
{
    const auto n = normal.normalised();
    // The view ray along z, reflected about n as 2(n.z)n - z. A normal facing the viewer gives
    // elevation 1.
    const Vec3 reflected{2.0f * n.z * n.x, 2.0f * n.z * n.y, 2.0f * n.z * n.z - 1.0f};
    const auto elevation = reflected.z;

    // Ceiling, walls at the horizon, and the face below.
    const auto ceiling = 0.24f + 0.46f * std::max(0.0f, elevation);
    const auto walls = 0.07f;
    auto grey = walls + (ceiling - walls) * smoothStep(0.04f, 0.32f, elevation);
    Rgb colour = Rgb::grey(grey);
    const auto belowWeight = smoothStep(0.02f, -0.25f, elevation);
    colour = colour.mixedWith(surfaceBelow * 0.62f, belowWeight);

    // The key and fill lights appear as reflections, ramped in by smoothStep as the reflected ray
    // approaches each one.
    const auto key = smoothStep(0.86f, 0.955f, reflected.dot(toLight()));
    static const Vec3 fill = Vec3{0.75f, 0.45f, 0.5f}.normalised();
    const auto fillLight = smoothStep(0.93f, 0.985f, reflected.dot(fill));
    colour = colour + Rgb::grey(0.95f * key + 0.30f * fillLight);
    return colour * Rgb{0.96f, 0.98f, 1.0f};
}
