/*
 * Makes noise that depends only on integer arithmetic. hash scrambles a lattice point and a seed
 * into a float, value blends the four hashes around a point, and fractal sums value over octaves.
 */
#include "Noise.h"

#include <cmath>

float Noise::hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    auto h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
             seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The top 24 bits scaled by 2^-24 give a value in [0, 1) in steps that a float holds exactly.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float Noise::value(float x, float y, std::uint32_t seed)
{
    const auto fx = std::floor(x);
    const auto fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    auto tx = x - fx;
    auto ty = y - fy;
    // Smoothstep fade 3t² - 2t³: tx = 0.25 becomes 0.156. floor keeps negative inputs right, so x
    // = -0.5 gives cell -1 at 0.5.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const auto a = hash(ix, iy, seed);
    const auto b = hash(ix + 1, iy, seed);
    const auto c = hash(ix, iy + 1, seed);
    const auto d = hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Noise::fractal(float x, float y, int octaves, std::uint32_t seed)
{
    auto sum = 0.0f;
    auto weight = 0.5f;
    auto total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave)
    {
        // Each octave doubles the frequency, halves the weight and offsets the seed by 101;
        // dividing by the total weight (0.875 for three octaves) keeps the sum in [0, 1].
        sum += weight * value(x, y, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    return sum / total;
}
