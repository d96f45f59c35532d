/*
 * Checks the FloatBlock helpers against plain scalar loops. allFinite must find a NaN or an
 * infinity at every position in blocks of 0 to 11 samples. multiply and mix must match the
 * per-sample formulas bit for bit and leave the sample after the block untouched. clampedPeaks4
 * must equal four separate calls to clampedPeak. Lengths around multiples of four exercise the
 * full four-sample steps and every size of the leftover tail.
 */
#include "FloatBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
// Lengths around the four-sample steps, so that every position of the last partial step and
// of the full steps is covered.
constexpr int longest = 11;

// Alternates the sign of the offset from start. For example, start 0.25 gives 0.25, -0.12, 0.99,
// -0.86, so neighbouring samples differ and both signs appear.
std::vector<float> ramp(int length, float start)
{
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        samples[static_cast<std::size_t>(i)] =
            start + 0.37f * static_cast<float>(i) * (i % 2 == 0 ? 1.0f : -1.0f);
    return samples;
}

// Compares raw bytes, so -0.0 and 0.0 count as different and two NaNs match by their bits. Float
// == would treat both cases the other way.
bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
} // namespace

TEST(FloatBlock, FindsANonFiniteSampleWhereverItIs)
{
    const float nonFinite[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    for (int length = 0; length <= longest; ++length)
    {
        std::vector<float> samples = ramp(length, 0.25f);
        // If allFinite read even one sample too many, it would reach this NaN and fail the check.
        samples.push_back(std::numeric_limits<float>::quiet_NaN()); // just past the end: not read
        EXPECT_TRUE(FloatBlock::allFinite(samples.data(), length)) << length;
        // Each of the three non-finite values is written at each position in turn, always into a
        // fresh copy.
        for (int at = 0; at < length; ++at)
            for (float bad : nonFinite)
            {
                std::vector<float> spoilt = samples;
                spoilt[static_cast<std::size_t>(at)] = bad;
                EXPECT_FALSE(FloatBlock::allFinite(spoilt.data(), length)) << length << " at " << at;
            }
    }

    // The largest finite values and the smallest subnormals are finite.
    const std::vector<float> extremes = {std::numeric_limits<float>::max(),
                                         -std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::denorm_min(), -0.0f, 0.0f};
    EXPECT_TRUE(FloatBlock::allFinite(extremes.data(), static_cast<int>(extremes.size())));
}

// Multiplying and mixing must give exactly what the plain loops give, signed zeros included,
// and leave the samples after the block alone.
TEST(FloatBlock, MultiplyAndMixMatchThePlainLoopsBitForBit)
{
    for (int length = 0; length <= longest; ++length)
    {
        SCOPED_TRACE(length);
        // Both buffers are one sample longer than the block, so the bit comparison also catches
        // any write past length.
        const std::vector<float> input = ramp(length + 1, -0.0f);
        const std::vector<float> dry = ramp(length + 1, 0.5f);

        // A gain of -0.0 turns positive samples into -0.0 and negative ones into +0.0. A version
        // that dropped the sign of zero would therefore fail the byte comparison.
        for (float gain : {0.8f, -0.0f, 1.0f})
        {
            std::vector<float> expected = input;
            for (int i = 0; i < length; ++i)
                expected[static_cast<std::size_t>(i)] *= gain;
            std::vector<float> actual = input;
            FloatBlock::multiply(actual.data(), length, gain);
            EXPECT_TRUE(sameBits(actual, expected)) << "gain " << gain;
        }

        for (float wet : {0.85f, 1.0f, 0.0f})
        {
            // With dryGain = 1 - wet, wet values of 0 and 1 each zero one of the two terms, which
            // is where signed zeros can appear.
            const float dryGain = 1.0f - wet;
            std::vector<float> expected = input;
            for (int i = 0; i < length; ++i)
            {
                const std::size_t k = static_cast<std::size_t>(i);
                // The helper must reproduce this exact order, dryGain * dry + wet * input. A fused
                // multiply-add or a reordered sum could change the last bit.
                expected[k] = dryGain * dry[k] + wet * expected[k];
            }
            std::vector<float> actual = input;
            FloatBlock::mix(actual.data(), dry.data(), length, dryGain, wet);
            EXPECT_TRUE(sameBits(actual, expected)) << "wet " << wet;
        }
    }
}

TEST(FloatBlock, ClampedPeaksOfFourPairsMatchThePairByPairRule)
{
    // Each expected peak is the larger magnitude of the pair, clamped to 1. For example, -1.5 with
    // 0.2 gives 1.0, and -0.0 with 0.0 gives +0.0.
    const float a[] = {0.5f, -1.5f, -0.0f, 0.25f, 1.0f, -0.75f, 3e-30f, -2.0f};
    const float b[] = {-0.6f, 0.2f, 0.0f, -0.25f, -1.0f, 0.5f, -4e-30f, 0.9f};
    const float expected[] = {0.6f, 1.0f, 0.0f, 0.25f, 1.0f, 0.75f, 4e-30f, 1.0f};
    // Starting at 0 and at 4 covers both groups of four pairs.
    for (int start : {0, 4})
    {
        float peaks[4];
        FloatBlock::clampedPeaks4(a + start, b + start, peaks);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(peaks[i], expected[start + i]) << start + i;
            EXPECT_EQ(peaks[i], FloatBlock::clampedPeak(a[start + i], b[start + i])) << start + i;
            // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked separately.
            EXPECT_FALSE(std::signbit(peaks[i])) << start + i;
        }
    }
}
