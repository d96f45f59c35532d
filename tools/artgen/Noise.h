#pragma once

#include <cstdint>

// Repeatable noise for surface textures (grain, orange peel, turning marks): the same picture
// on every machine and every run, so the embedded artwork never changes by chance.
class Noise final
{
public:
    // A value in [0, 1) for an integer lattice point and a seed.
    static float hash(std::int32_t x, std::int32_t y, std::uint32_t seed);

    // Smooth noise in [0, 1], interpolated between lattice points one unit apart.
    static float value(float x, float y, std::uint32_t seed);
    static float value(float x, std::uint32_t seed) { return value(x, 0.5f, seed); }

    // Several octaves of value noise, in [0, 1].
    static float fractal(float x, float y, int octaves, std::uint32_t seed);
};
