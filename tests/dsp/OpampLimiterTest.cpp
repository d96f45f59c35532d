/*
 * Checks the limiter's static mapping and its per-sample wrappers against independent references.
 * Above the knee the output must equal, bit for bit, the float-rounded product x·(4.4/|x|). Inside
 * the knee it must follow a quadratic curve in decibels, and across the knee it must rise without
 * overshoot and stay odd-symmetric. processStereo and processMono are only compared with the
 * static limit, so the lane tests rely on limit being right.
 */
#include "OpampLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
// Rounds through float and back, so expected values carry exactly the precision of the limiter's
// outputs.
double asFloat(double x)
{
    return static_cast<double>(static_cast<float>(x));
}

// The ceiling as first written, dividing by the magnitude.
double dividingCeiling(double x)
{
    // For finite nonzero x this is ±4.4 up to one double rounding, then rounded to float, which is
    // why large inputs map to 4.400000095367432; for x = ±infinity it is infinity·0, which is NaN.
    return asFloat(x * (4.4 / std::fabs(x)));
}

// Compares raw 64-bit patterns, so -0.0 differs from 0.0 and a NaN matches only an identically
// encoded NaN, neither of which operator== would give.
bool sameBits(double a, double b)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// Inputs from every region: around the knee ends bit by bit, through the knee, and the
// whole finite range above the knee by exponent and by random mantissas.
std::vector<double> limiterInputs()
{
    std::vector<double> inputs;
    // Each knee end contributes 2000 neighbours on each side, one representable double apart; the
    // first pair pushed is the edge itself twice.
    for (double edge : {OpampLimiter::kneeStart, OpampLimiter::kneeEnd})
    {
        double below = edge;
        double above = edge;
        for (int i = 0; i < 2000; ++i)
        {
            inputs.push_back(below);
            inputs.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e9);
        }
    }
    // 20001 evenly spaced points from 0 to 10 in steps of 0.0005 cover below, inside and just
    // above the knee.
    for (int i = 0; i <= 20000; ++i)
        inputs.push_back(i * 0.0005);
    // A fixed seed keeps the mantissas, and so any failing input, the same on every run.
    std::uint64_t state = 12345;
    // 40 values per binary exponent, from the smallest subnormal exponent up to the largest finite
    // one; ldexp rounds results below the normal range to subnormals.
    for (int exponent = -1074; exponent <= 1023; ++exponent)
        for (int k = 0; k < 40; ++k)
        {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            // The top 53 bits of the state divided by 2^53 give a fraction in [0, 1), so the
            // mantissa lies in [1, 2) and exponent 1023 still gives a finite value.
            const double mantissa = 1.0 + static_cast<double>(state >> 11) / 9007199254740992.0;
            inputs.push_back(std::ldexp(mantissa, exponent));
        }
    inputs.push_back(std::numeric_limits<double>::max());
    const std::size_t positives = inputs.size();
    // Mirroring every value checks negative inputs too, including -0.0 from the first point of the
    // even grid.
    for (std::size_t i = 0; i < positives; ++i)
        inputs.push_back(-inputs[i]);
    return inputs;
}

TEST(OpampLimiter, CeilingEqualsTheDividedGainForEveryInputAboveTheKnee)
{
    int checked = 0;
    for (double x : limiterInputs())
    {
        // Inside the knee the divided gain is not the reference, so only inputs at or above
        // kneeEnd are compared.
        if (std::fabs(x) < OpampLimiter::kneeEnd)
            continue;
        ASSERT_TRUE(sameBits(OpampLimiter::limit(x), dividingCeiling(x))) << "input " << x;
        ++checked;
    }
    // Guards against the filter above skipping most inputs; the random exponents alone give tens
    // of thousands of qualifying values of each sign.
    EXPECT_GT(checked, 60000);

    // An infinite input gives NaN, as the division by infinity did.
    EXPECT_TRUE(std::isnan(OpampLimiter::limit(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(OpampLimiter::limit(-std::numeric_limits<double>::infinity())));
}

TEST(OpampLimiter, StereoLanesMatchTheSingleChannelBitForBit)
{
    // Each lane on its own, whatever region the other lane is in: pairs are formed from
    // neighbouring and from distant inputs, including NaN and infinities.
    std::vector<double> inputs = limiterInputs();
    inputs.push_back(std::numeric_limits<double>::infinity());
    inputs.push_back(-std::numeric_limits<double>::infinity());
    inputs.push_back(std::numeric_limits<double>::quiet_NaN());
    inputs.push_back(-0.0);
    // One limiter serves every pair, so each call's output must match the stateless limit whatever
    // the previous calls were.
    OpampLimiter limiter;
    const std::size_t n = inputs.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Partners: the input itself, the next one, one half the list away, a scattered index, and
        // the fixed entries -infinity (n - 3) and -0.0 (n - 1) pushed above.
        for (std::size_t j : {i, (i + 1) % n, (i + n / 2) % n, (i * 7919) % n, n - 3, n - 1})
        {
            double left = inputs[i];
            double right = inputs[j];
            limiter.processStereo(left, right);
            ASSERT_TRUE(sameBits(left, OpampLimiter::limit(inputs[i]))) << inputs[i] << " with " << inputs[j];
            ASSERT_TRUE(sameBits(right, OpampLimiter::limit(inputs[j])))
                << inputs[j] << " with " << inputs[i];
        }
    }
}

TEST(OpampLimiter, MapsTellingInputs)
{
    struct Case
    {
        double input;
        double expected;
    };
    // Below the knee the gain is 1 apart from float rounding; 4.153867856 still maps to itself,
    // 4.660716391 already to the ceiling, and larger magnitudes up to 1e300 to ±4.4 rounded to
    // float.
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
    // Steps of 0.01 from 4.16 stay inside the knee; accumulated addition error in input does no
    // harm because expected is computed from the same input.
    for (double input = 4.16; input < 4.66; input += 0.01)
    {
        const double d = 20.0 * std::log10(input);
        const double expected = std::pow(10.0, (d - (d - threshold) * (d - threshold) / 2.0) / 20.0);
        double x = input;
        // A fresh limiter per sample rules out any dependence on earlier calls.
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
        // 20001 inputs from 4.1 to 4.7 begin below the knee and end past it, so the last output
        // must be the ceiling.
        const double input = 4.1 + 0.6 * i / 20000.0;
        double x = input;
        double negative = -input;
        // The negated input rides in the right lane, so one call also checks odd symmetry: the
        // right result must be exactly -x.
        limiter.processStereo(x, negative);
        ASSERT_GE(x, previous) << "input " << input;
        ASSERT_LE(x, 4.400000095367432) << "input " << input;
        ASSERT_EQ(negative, -x) << "input " << input;
        previous = x;
    }
    EXPECT_EQ(previous, 4.400000095367432);
}
} // namespace
