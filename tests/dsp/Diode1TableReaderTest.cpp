#include "Diode1TableReader.h"
#include "DiodeCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
Diode1TableReader readerOfTheCurve()
{
    Diode1TableReader reader;
    reader.setRange(DiodeCurve::minInput, DiodeCurve::maxInput, DiodeCurve::size);
    reader.setTable(DiodeCurve::values);
    return reader;
}

double read(Diode1TableReader& reader, double x)
{
    reader.processMono(x);
    return x;
}

TEST(Diode1TableReader, ClampsBothEndsOfTheCurve)
{
    Diode1TableReader reader = readerOfTheCurve();
    const double top = static_cast<double>(DiodeCurve::values[8191]);
    const double bottom = static_cast<double>(DiodeCurve::values[0]);
    EXPECT_NEAR(top, 0.37202808260917664, 1e-7);
    EXPECT_EQ(bottom, -static_cast<double>(DiodeCurve::values[8192]));

    struct Case
    {
        double input;
        double expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The top returns the last-but-one entry: the ends differ by about 6.9e-6.
    const Case cases[] = {
        {4.4989013671875, top}, {4.5, top},       {100.0, top},     {1e300, top},     {infinity, top},
        {-4.5, bottom},         {-4.499, bottom}, {-100.0, bottom}, {-1e300, bottom}, {-infinity, bottom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(reader, c.input), c.expected) << "input " << c.input;

    // Not a number never reaches the table index.
    EXPECT_TRUE(std::isfinite(read(reader, std::numeric_limits<double>::quiet_NaN())));
}

TEST(Diode1TableReader, InterpolatesCubicsExactlyAndHitsNodes)
{
    // With the range 0..16 over 17 entries, u is the input itself. A cubic is reproduced by
    // four-point Lagrange interpolation, up to the final rounding to single precision.
    auto cubic = [](double x) { return 0.01 * x * x * x - 0.2 * x * x + 0.5 * x - 1.0; };
    std::vector<float> table;
    for (int i = 0; i <= 16; ++i)
        table.push_back(static_cast<float>(cubic(i)));
    Diode1TableReader reader;
    reader.setRange(0.0f, 16.0f, 17);
    reader.setTable(table.data());

    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(read(reader, i), static_cast<double>(table[static_cast<std::size_t>(i)])) << "node " << i;
    for (double x = 1.0; x < 15.0; x += 0.0625)
        EXPECT_NEAR(read(reader, x), cubic(x), 1e-5) << "input " << x;

    // Below node 1 the first entry; from node 15 on the last-but-one entry.
    EXPECT_EQ(read(reader, 0.999), static_cast<double>(table[0]));
    EXPECT_EQ(read(reader, 15.0), static_cast<double>(table[15]));
    EXPECT_EQ(read(reader, 16.0), static_cast<double>(table[15]));
}

TEST(Diode1TableReader, FollowsTheCurveBetweenItsEnds)
{
    Diode1TableReader reader = readerOfTheCurve();

    // Zero lies a hair above node 4096 (the scale is 8192/9 in single precision), so it
    // reads as about 3.35e-8 rather than exactly 0.
    const double atZero = read(reader, 0.0);
    EXPECT_GT(atZero, 3.3e-8);
    EXPECT_LT(atZero, 3.4e-8);

    // Small signals pass almost unchanged; large ones saturate near 0.372.
    EXPECT_NEAR(read(reader, 0.01), 0.01, 1e-5);
    EXPECT_NEAR(read(reader, 2.25), 0.35183560848236084, 1e-6);

    // The stereo form runs the same lookup on each channel.
    double left = 0.3, right = -1.7;
    reader.processStereo(left, right);
    EXPECT_EQ(left, read(reader, 0.3));
    EXPECT_EQ(right, read(reader, -1.7));
}
} // namespace
