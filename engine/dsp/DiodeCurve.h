#pragma once

// Transfer curve of the diode clipper: a symmetric pair of diodes behind a series
// resistance. Entry i is the output for the input -4.5 + 9 i / 8192 V, i.e. the solution y
// of x = y + 5.04e-6 * sinh(y / 0.026). The values are computed at build time by
// tools/diodegen; the curve is odd and strictly increasing.
struct DiodeCurve final
{
    static constexpr int size = 8193;
    static constexpr float minInput = -4.5f;
    static constexpr float maxInput = 4.5f;

    static const float values[size];
};
