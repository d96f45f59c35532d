#include "DiodeCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// Distance in units in the last place between two floats of the same sign.
std::int64_t ulpsBetween(float a, float b)
{
    std::int32_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(static_cast<std::int64_t>(ia) - static_cast<std::int64_t>(ib));
}

long double inputOf(int i)
{
    return -4.5L + 9.0L * i / 8192.0L;
}

// The clipper's equation, x(y) = y + Is sinh(y / Vt); increasing in y.
long double clipperInput(long double y)
{
    return y + 5.04e-6L * std::sinh(y / 0.026L);
}

TEST(DiodeCurve, MatchesTheReferenceEntriesToOneUnitInTheLastPlace)
{
    struct Case
    {
        int index;
        double value;
    };
    const Case cases[] = {
        {4097, 0.0010984197724610567}, {4128, 0.03514716401696205}, {4224, 0.1400740146636963},
        {4352, 0.24725356698036194},   {4608, 0.30036160349845886}, {5120, 0.3292328715324402},
        {6144, 0.35183560848236084},   {8191, 0.37202808260917664}, {8192, 0.3720349371433258},
        {0, -0.3720349371433258},
    };
    for (const Case& c : cases)
        EXPECT_LE(ulpsBetween(DiodeCurve::values[c.index], static_cast<float>(c.value)), 1)
            << "entry " << c.index;
}

TEST(DiodeCurve, EveryEntryIsTheCorrectlyRoundedSolution)
{
    // y is the correctly rounded solution exactly when the input lies between the inputs
    // that the midpoints to y's float neighbours would need.
    for (int i = 0; i < DiodeCurve::size; ++i)
    {
        const float y = DiodeCurve::values[i];
        const long double below = (static_cast<long double>(y) + std::nextafter(y, -1.0f)) / 2.0L;
        const long double above = (static_cast<long double>(y) + std::nextafter(y, 1.0f)) / 2.0L;
        ASSERT_LE(clipperInput(below), inputOf(i)) << "entry " << i;
        ASSERT_GE(clipperInput(above), inputOf(i)) << "entry " << i;
    }
}

TEST(DiodeCurve, IsOddAndStrictlyIncreasing)
{
    EXPECT_EQ(DiodeCurve::values[4096], 0.0f);
    for (int i = 0; i < DiodeCurve::size; ++i)
        ASSERT_EQ(DiodeCurve::values[DiodeCurve::size - 1 - i], -DiodeCurve::values[i]) << "entry " << i;
    for (int i = 1; i < DiodeCurve::size; ++i)
        ASSERT_LT(DiodeCurve::values[i - 1], DiodeCurve::values[i]) << "entry " << i;

    // Small signals pass almost unchanged.
    const double slope =
        static_cast<double>(DiodeCurve::values[4097] - DiodeCurve::values[4095]) / (2.0 * 9.0 / 8192.0);
    EXPECT_NEAR(slope, 0.9998, 1e-4);
}
} // namespace
