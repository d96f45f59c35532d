/*
 * Tests the block wrapper that runs dry audio through the oversampler's filter pair so it lines up
 * with the oversampled wet path. Each test drives it through start and then compares whole blocks
 * with ReferenceAlignmentChannel, with DC or with the untouched input. Two rules about the factor
 * are pinned down. A host rate that would push the oversampled rate too high lowers the applied
 * index while the requested one is remembered, and a new request takes effect only at the next
 * update.
 */
#include "OversamplingAlignment.h"
#include "ReferenceLowpass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
// Uniform noise in [-1, 1); equal seeds give equal blocks, which the mono check relies on.
std::vector<float> noise(int length, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> signal(-1.0f, 1.0f);
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (float& s : samples)
        s = signal(random);
    return samples;
}

// The owner's sequence before the first block.
void start(OversamplingAlignment& alignment, float rate, int index)
{
    alignment.setSampleRate(rate);
    alignment.setOversamplingFactor(index);
    alignment.clear();
    alignment.initialise();
    // The setters only record values; update is where the request and the rate limit become the
    // applied index, as ARequestWaitsForTheNextUpdate shows.
    alignment.update();
}

TEST(OversamplingAlignment, RunsTheFilterPairOfTheWetPathOnZeroStuffedInput)
{
    for (int index = 1; index <= 3; ++index)
    {
        OversamplingAlignment alignment;
        start(alignment, 44100.0f, index);

        OversamplingLowpass coefficients;
        coefficients.loadCoefficients(index);
        // The reference is given the factor 2^index so it zero-stuffs the same way; one instance
        // per channel keeps the two histories apart.
        ReferenceAlignmentChannel referenceLeft(coefficients, 1 << index);
        ReferenceAlignmentChannel referenceRight(coefficients, 1 << index);

        std::vector<float> left = noise(700, 1);
        std::vector<float> right = noise(700, 2);
        std::vector<float> expectedLeft(left.size()), expectedRight(right.size());
        // The expected output is computed one sample at a time, so any difference introduced by
        // block processing shows as a mismatch.
        for (std::size_t n = 0; n < left.size(); ++n)
        {
            expectedLeft[n] = referenceLeft.process(left[n]);
            expectedRight[n] = referenceRight.process(right[n]);
        }

        // Uneven blocks: the filters carry their state across block boundaries.
        std::size_t done = 0;
        // 1 + 255 + 44 + 400 = 700 samples, checked by the ASSERT below, so the whole noise block
        // is consumed.
        for (int length : {1, 255, 44, 400})
        {
            alignment.processStereo(left.data() + done, right.data() + done, length);
            done += static_cast<std::size_t>(length);
        }
        ASSERT_EQ(done, left.size());
        // Exact equality: the wrapper must reproduce the reference's float results bit for bit,
        // not just closely.
        EXPECT_EQ(left, expectedLeft) << "factor index " << index;
        EXPECT_EQ(right, expectedRight) << "factor index " << index;

        OversamplingAlignment mono;
        start(mono, 44100.0f, index);
        // Seed 1 reproduces the left input, so the mono result must equal expectedLeft.
        std::vector<float> samples = noise(700, 1);
        mono.processMono(samples.data(), static_cast<int>(samples.size()));
        EXPECT_EQ(samples, expectedLeft) << "mono runs the left channel's filters, factor index " << index;
    }
}

TEST(OversamplingAlignment, KeepsUnityGainAtDc)
{
    struct Case
    {
        int index;
        float tolerance;
    };
    // At 2x the pair settles on exactly 1. The higher factors' filters have their poles
    // ever closer to z = 1, and in direct form their rounding noise grows with it: a few
    // 1e-8 at 4x, a few 1e-4 at 8x (about 74 dB below the signal).
    for (const Case c : {Case{1, 0.0f}, Case{2, 3e-7f}, Case{3, 1e-3f}})
    {
        OversamplingAlignment alignment;
        start(alignment, 48000.0f, c.index);
        // 20000 samples of DC; only samples from 4000 on are checked, leaving the start-up
        // transient out.
        std::vector<float> ones(20000, 1.0f);
        alignment.processMono(ones.data(), static_cast<int>(ones.size()));
        for (std::size_t n = 4000; n < ones.size(); ++n)
            ASSERT_NEAR(ones[n], 1.0f, c.tolerance) << "factor index " << c.index << ", sample " << n;
    }
}

TEST(OversamplingAlignment, LeavesTheBlockUntouchedWhenNothingIsOversampled)
{
    struct Case
    {
        float rate;
        int requested;
    };
    // 1x itself, 8x or 2x lowered to 1x by a high host rate, and indices no control sends.
    for (const Case c :
         {Case{44100.0f, 0}, Case{384000.0f, 3}, Case{272400.0f, 1}, Case{44100.0f, 4}, Case{44100.0f, -1}})
    {
        OversamplingAlignment alignment;
        start(alignment, c.rate, c.requested);
        const std::vector<float> input = noise(300, 3);
        std::vector<float> left = input;
        std::vector<float> right = input;
        // Stereo and then mono on the right channel: both paths must leave the samples
        // bit-identical, so a disabled wrapper adds no delay and changes no value.
        alignment.processStereo(left.data(), right.data(), static_cast<int>(left.size()));
        alignment.processMono(right.data(), static_cast<int>(right.size()));
        EXPECT_EQ(left, input) << c.rate << " Hz, index " << c.requested;
        EXPECT_EQ(right, input) << c.rate << " Hz, index " << c.requested;
    }
}

TEST(OversamplingAlignment, AppliesTheHostRateLimitWithoutForgettingTheRequest)
{
    struct Case
    {
        float rate;
        int applied;
    };
    // The ceiling is strict: 68099 × 8 = 544792 keeps 8x, while 68100 × 8 = 544800 already falls
    // to 4x; at 384000 Hz no oversampling is allowed at all.
    for (const Case c :
         {Case{68099.0f, 3}, Case{68100.0f, 2}, Case{96000.0f, 2}, Case{192000.0f, 1}, Case{384000.0f, 0}})
    {
        OversamplingAlignment alignment;
        start(alignment, c.rate, 3);
        EXPECT_EQ(alignment.getAppliedIndex(), c.applied) << c.rate << " Hz";
        // Unlike OversamplingBase and OversamplingBase2, whose requested index reads back the
        // limited value, the wrapper keeps the request at 3.
        EXPECT_EQ(alignment.getRequestedIndex(), 3) << c.rate << " Hz";
    }

    // Back at a low rate the original request applies again.
    OversamplingAlignment alignment;
    start(alignment, 96000.0f, 3);
    // Only the rate changes; update re-derives the applied index from the kept request, which
    // restores 8x at 44100 Hz.
    alignment.setSampleRate(44100.0f);
    alignment.update();
    EXPECT_EQ(alignment.getAppliedIndex(), 3);
}

TEST(OversamplingAlignment, ARequestWaitsForTheNextUpdate)
{
    OversamplingAlignment alignment;
    start(alignment, 44100.0f, 0);
    // Recorded only: the block below still passes through untouched and the applied index stays 0.
    alignment.setOversamplingFactor(2);
    const std::vector<float> input = noise(64, 4);
    std::vector<float> samples = input;
    alignment.processMono(samples.data(), static_cast<int>(samples.size()));
    EXPECT_EQ(samples, input);
    EXPECT_EQ(alignment.getAppliedIndex(), 0);

    // After clear and update the request for 4x is applied, so the same block now comes out
    // filtered.
    alignment.clear();
    alignment.update();
    EXPECT_EQ(alignment.getAppliedIndex(), 2);
    alignment.processMono(samples.data(), static_cast<int>(samples.size()));
    EXPECT_NE(samples, input);
}
} // namespace
