#include "Diode1TableReader.h"
#include "DiodeCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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
TEST(Diode1TableReader, StereoLanesMatchTheSingleChannelBitForBit)
{
    // Every pairing of regions (below, on and above the curve, the interval next to the
    // top, NaN and infinities), on the real curve and on tables too short to interpolate.
    auto sameBits = [](double a, double b)
    {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        return x == y;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const float shortTable[4] = {-0.5f, 0.1f, 0.2f, 0.7f};
    struct Setup
    {
        float minimum;
        float maximum;
        int count;
        const float* table;
    };
    const Setup setups[] = {
        {DiodeCurve::minInput, DiodeCurve::maxInput, DiodeCurve::size, DiodeCurve::values},
        {0.0f, 3.0f, 4, shortTable},
        {0.0f, 2.0f, 3, shortTable},
        {0.0f, 1.0f, 2, shortTable},
    };
    for (const Setup& setup : setups)
    {
        Diode1TableReader reader;
        reader.setRange(setup.minimum, setup.maximum, setup.count);
        reader.setTable(setup.table);
        std::vector<double> inputs = {
            infinity, -infinity, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, -0.0, 0.0};
        const double span = static_cast<double>(setup.maximum - setup.minimum);
        for (int i = -200; i <= 1200; ++i)
            inputs.push_back(static_cast<double>(setup.minimum) + span * i / 1000.0);
        const std::size_t n = inputs.size();
        for (std::size_t i = 0; i < n; ++i)
        {
            for (std::size_t j :
                 {i, (i + 1) % n, (i + 5) % n, (i + n / 3) % n, std::size_t{0}, std::size_t{2}})
            {
                double left = inputs[i];
                double right = inputs[j];
                reader.processStereo(left, right);
                ASSERT_TRUE(sameBits(left, read(reader, inputs[i])))
                    << "count " << setup.count << ": " << inputs[i] << " with " << inputs[j];
                ASSERT_TRUE(sameBits(right, read(reader, inputs[j])))
                    << "count " << setup.count << ": " << inputs[j] << " with " << inputs[i];
            }
        }
    }
}
} // namespace
