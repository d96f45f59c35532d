// Writes the C++ source of the diode clipper's transfer curve.
//
// The clipper is a symmetric pair of diodes behind a series resistance. For an input
// voltage x its output y solves
//
//     x = y + Is * sinh(y / Vt)      with Is = 5.04e-6 and Vt = 0.026,
//
// sampled at x_i = -4.5 + 9 i / 8192 for i = 0..8192. The function on the right is
// strictly increasing, so every x has exactly one solution; it is found with Newton's
// method kept inside a shrinking bracket (bisection whenever a Newton step would leave
// it), in long double, and only the final value is rounded to single precision. The
// negative half is the exact mirror of the positive half, so the table is odd bit for bit.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr long double saturationCurrent = 5.04e-6L;
constexpr long double thermalVoltage = 0.026L;
constexpr int numPoints = 8193;
constexpr int centre = numPoints / 2;
constexpr long double inputRange = 4.5L;

long double residual(long double y, long double x)
{
    return y + saturationCurrent * std::sinh(y / thermalVoltage) - x;
}

long double slope(long double y)
{
    return 1.0L + saturationCurrent / thermalVoltage * std::cosh(y / thermalVoltage);
}

// Solves for x >= 0. The solution lies in [0, x]: the residual is -x at 0 and
// Is * sinh(x / Vt) >= 0 at x.
long double solve(long double x)
{
    long double lo = 0.0L;
    long double hi = x;
    // Where the diodes conduct hard the sinh term dominates and y is close to
    // Vt * asinh(x / Is); below that y is close to x.
    long double y = std::fmin(x, thermalVoltage * std::asinh(x / saturationCurrent));
    for (int iteration = 0; iteration < 200 && hi > lo; ++iteration)
    {
        const long double r = residual(y, x);
        if (r == 0.0L)
            return y;
        if (r > 0.0L)
            hi = y;
        else
            lo = y;
        long double next = y - r / slope(y);
        if (!(next > lo && next < hi))
            next = lo + (hi - lo) * 0.5L;
        if (next == y)
            break;
        y = next;
    }
    return y;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return EXIT_FAILURE;
    }

    std::vector<float> curve(numPoints, 0.0f);
    for (int i = centre + 1; i < numPoints; ++i)
    {
        const long double x = -inputRange + 2.0L * inputRange * static_cast<long double>(i) / (numPoints - 1);
        const float y = static_cast<float>(solve(x));
        curve[static_cast<std::size_t>(i)] = y;
        curve[static_cast<std::size_t>(numPoints - 1 - i)] = -y;
    }

    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr)
    {
        std::perror(argv[1]);
        return EXIT_FAILURE;
    }
    std::fprintf(out, "// Generated at build time by tools/diodegen. Do not edit.\n"
                      "#include \"DiodeCurve.h\"\n\n"
                      "const float DiodeCurve::values[DiodeCurve::size] = {\n");
    for (int i = 0; i < numPoints; ++i)
        std::fprintf(out, "    %.9ef,\n", static_cast<double>(curve[static_cast<std::size_t>(i)]));
    std::fprintf(out, "};\n");
    if (std::fclose(out) != 0)
    {
        std::perror(argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
