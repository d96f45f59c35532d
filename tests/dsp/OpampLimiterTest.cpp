#include "OpampLimiter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
double asFloat(double x)
{
    return static_cast<double>(static_cast<float>(x));
}

TEST(OpampLimiter, MapsTellingInputs)
{
    struct Case
    {
        double input;
        double expected;
    };
    const Case cases[] = {
        {0.0, 0.0},
        {4.0, 4.0},
        {-4.0, -4.0},
        {0.1, asFloat(0.1)}, // rounded even where the gain is 1
        {-1e-3, asFloat(-1e-3)},
        {4.153867856, asFloat(4.153867856)},
        {4.660716391, 4.400000095367432},
        {-10.0, -4.400000095367432},
        {1e6, 4.400000095367432},
        {-1e300, -4.400000095367432},
    };
    OpampLimiter limiter;
    for (const Case& c : cases)
    {
        double x = c.input;
        limiter.processMono(x);
        EXPECT_EQ(x, c.expected) << "input " << c.input;
    }
}

TEST(OpampLimiter, KneeFollowsTheQuadraticDecibelCurve)
{
    // Written independently: output level in dB = d - (d - T)^2 / 2 inside the knee.
    const double threshold = 12.36905353;
    for (double input = 4.16; input < 4.66; input += 0.01)
    {
        const double d = 20.0 * std::log10(input);
        const double expected = std::pow(10.0, (d - (d - threshold) * (d - threshold) / 2.0) / 20.0);
        double x = input;
        OpampLimiter().processMono(x);
        EXPECT_NEAR(x, expected, 1e-6) << "input " << input;
    }
}

TEST(OpampLimiter, RisesMonotonicallyThroughTheKneeToTheCeiling)
{
    OpampLimiter limiter;
    double previous = 0.0;
    for (int i = 0; i <= 20000; ++i)
    {
        const double input = 4.1 + 0.6 * i / 20000.0;
        double x = input;
        double negative = -input;
        limiter.processStereo(x, negative);
        ASSERT_GE(x, previous) << "input " << input;
        ASSERT_LE(x, 4.400000095367432) << "input " << input;
        ASSERT_EQ(negative, -x) << "input " << input;
        previous = x;
    }
    EXPECT_EQ(previous, 4.400000095367432);
}
} // namespace
