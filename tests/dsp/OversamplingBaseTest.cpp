/*
 * Tests the fading oversampling base, which mutes output while it switches factors. A change in
 * the rate-limited request starts a fade-out at the old factor that ends in muted, and
 * reinitialise then loads the new factor and fades back in to steady. The fade gain is applied by
 * downFilterStereo and downFilterMono, one step per call. Fade lengths scale with the factor so
 * that each fade covers the same host time.
 */
#include "OversamplingBase.h"
#include "ReferenceLowpass.h"

#include <gtest/gtest.h>

namespace
{
// DC in both channels shows the current fade gain directly when no filter is active, and checks
// that both channels get the same gain.
double downStereoOfOnes(OversamplingBase& oversampler)
{
    double left = 1.0, right = 1.0;
    oversampler.downFilterStereo(left, right);
    EXPECT_EQ(left, right);
    return left;
}

TEST(OversamplingBase, FadeLengthsCoverTheSameTimeAtEveryFactor)
{
    // 16384 shifted left by the index: at 2^index down-filter calls per host sample, every fade
    // spans 16384 host samples.
    EXPECT_EQ(OversamplingBase::fadeLengthFor(0), 16384);
    EXPECT_EQ(OversamplingBase::fadeLengthFor(1), 32768);
    EXPECT_EQ(OversamplingBase::fadeLengthFor(2), 65536);
    EXPECT_EQ(OversamplingBase::fadeLengthFor(3), 131072);
}

TEST(OversamplingBase, FadesOutAtTheOldFactorAndInAtTheNewOne)
{
    OversamplingBase oversampler;
    oversampler.setHostRate(44100.0f);
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::steady);

    // An unchanged request starts no fade.
    oversampler.applyRateLimit();
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::steady);
    EXPECT_EQ(downStereoOfOnes(oversampler), 1.0);

    // 1x -> 2x: the fade-out runs at 1x (16384 calls, one step per sample pair).
    oversampler.setOversamplingFactor(1);
    oversampler.applyRateLimit();
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::fadingOut);
    double previous = 1.0;
    // Linear ramp: the nth call yields 1 - n/16384, so the gain is stepped before it is applied
    // and the 16384th call gives exactly 0.
    for (int n = 1; n < 16384; ++n)
    {
        const double gain = downStereoOfOnes(oversampler);
        ASSERT_EQ(gain, 1.0 - n / 16384.0) << "call " << n;
        ASSERT_LT(gain, previous);
        previous = gain;
    }
    EXPECT_EQ(downStereoOfOnes(oversampler), 0.0);
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::muted);
    EXPECT_EQ(downStereoOfOnes(oversampler), 0.0);

    // Fade-in at 2x: 32768 calls, on the new filters.
    oversampler.reinitialise();
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::fadingIn);
    EXPECT_TRUE(oversampler.isEnabled());
    OversamplingLowpass coefficients;
    coefficients.loadCoefficients(1);
    ReferenceLowpass reference(coefficients);
    // The ramp n/32768 scales the output of the new 2x filters, compared with a fresh reference,
    // so those filters start from silence under the fade.
    for (int n = 1; n <= 32768; ++n)
    {
        double x = 1.0;
        oversampler.downFilterMono(x);
        ASSERT_EQ(x, reference.step(1.0) * (n / 32768.0)) << "call " << n;
    }
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::steady);
    double x = 1.0;
    oversampler.downFilterMono(x);
    EXPECT_EQ(x, reference.step(1.0));
}

TEST(OversamplingBase, AChangeToOneTimesStillFadesIn)
{
    OversamplingBase oversampler;
    oversampler.setOversamplingFactor(2);
    oversampler.applyRateLimit();
    oversampler.reinitialise();
    // 16385 calls leave the state steady, as asserted, before a change is requested.
    for (int n = 0; n < 16384 + 1; ++n)
        downStereoOfOnes(oversampler);
    ASSERT_EQ(oversampler.getFadeState(), OversamplingBase::steady);

    oversampler.setOversamplingFactor(0);
    oversampler.applyRateLimit();
    // The fade-out runs at the old 4x, so it takes 65536 calls, fadeLengthFor(2), to reach muted.
    for (int n = 0; n < 65536; ++n)
        downStereoOfOnes(oversampler);
    ASSERT_EQ(oversampler.getFadeState(), OversamplingBase::muted);

    oversampler.reinitialise();
    EXPECT_FALSE(oversampler.isEnabled());
    // Even with oversampling off the fade-in runs, 16384 calls long at 1x, so its first call
    // already scales DC by 1/16384.
    EXPECT_EQ(downStereoOfOnes(oversampler), 1.0 / 16384.0);
}

TEST(OversamplingBase, TheRateLimitDecidesWhetherARequestIsAChange)
{
    // 8x at 192 kHz is 2x; after running at 2x, asking for 4x is no change at that rate.
    OversamplingBase oversampler;
    oversampler.setHostRate(192000.0f);
    oversampler.setOversamplingFactor(3);
    oversampler.applyRateLimit();
    // The stored request is the limited one: index 3 at 192000 Hz becomes 1, giving an oversampled
    // rate of 384000 Hz.
    EXPECT_EQ(oversampler.getRequestedIndex(), 1);
    EXPECT_EQ(oversampler.getOversampledRate(), 384000.0f);
    oversampler.reinitialise();
    for (int n = 0; n < 32768 + 1; ++n)
        downStereoOfOnes(oversampler);
    ASSERT_EQ(oversampler.getFadeState(), OversamplingBase::steady);

    // Index 2 at 192000 Hz is also limited to 1, equal to the running factor, so no fade starts.
    oversampler.setOversamplingFactor(2);
    oversampler.applyRateLimit();
    EXPECT_EQ(oversampler.getFadeState(), OversamplingBase::steady);
}
} // namespace
