/*
 * Tests the SmoothVolume gain smoother. The first startRamp jumps straight to the target. Later
 * ones glide linearly over the ramp length and land exactly on the target. A new ramp started
 * mid-way starts again from the gain reached. Stereo advances once per sample pair, jumpToTarget
 * skips the ramp, and reset makes the next ramp jump again.
 */
#include "SmoothVolume.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Feeds ones through processMono, so each output is the gain applied at that sample.
std::vector<double> gains(SmoothVolume& smoother, int n)
{
    std::vector<double> g;
    for (int k = 0; k < n; ++k)
    {
        double x = 1.0;
        smoother.processMono(x);
        g.push_back(x);
    }
    return g;
}

TEST(SmoothVolume, FirstRampJumpsLaterRampsGlideAndLandExactly)
{
    SmoothVolume smoother;
    smoother.setSampleRate(48000.0f);
    // At 48 kHz the ramp is 2048 samples.
    ASSERT_EQ(smoother.getRampLength(), 2048);

    smoother.setTarget(0.8f);
    smoother.startRamp();
    for (double g : gains(smoother, 2100))
        ASSERT_EQ(g, static_cast<double>(0.8f));

    smoother.setTarget(0.1f);
    smoother.startRamp();
    std::vector<double> g = gains(smoother, 3000);
    // The first sample is already one step along. For example, 0.8 + (0.1 - 0.8) / 2048 is about
    // 0.79966.
    EXPECT_DOUBLE_EQ(g[0], static_cast<double>(0.8f) +
                               (static_cast<double>(0.1f) - static_cast<double>(0.8f)) / 2048.0);
    // Sample 2046 is still short of the target. The 2048th sample, index 2047, lands on it exactly
    // and the gain stays there.
    EXPECT_NE(g[2046], static_cast<double>(0.1f));
    for (std::size_t n = 2047; n < g.size(); ++n)
        ASSERT_EQ(g[n], static_cast<double>(0.1f)) << "sample " << n;

    // A new ramp mid-way starts from the gain reached and takes the full length again.
    smoother.setTarget(1.0f);
    smoother.startRamp();
    // Gain reached after 500 of 2048 steps toward 1.0.
    const double reached = gains(smoother, 500).back();
    smoother.setTarget(0.3f);
    smoother.startRamp();
    g = gains(smoother, 2048);
    EXPECT_DOUBLE_EQ(g[0], reached + (static_cast<double>(0.3f) - reached) / 2048.0);
    EXPECT_EQ(g.back(), static_cast<double>(0.3f));
}

TEST(SmoothVolume, StereoAdvancesOncePerPairAndJumpSkipsTheRamp)
{
    SmoothVolume mono, stereo;
    for (SmoothVolume* s : {&mono, &stereo})
    {
        // At 192 kHz the ramp lasts 8192 samples, so the last sample of the ramp is index 8191.
        s->setSampleRate(192000.0f);
        s->setTarget(1.0f);
        s->startRamp();
        s->setTarget(0.0f);
        // The first ramp jumps to 1.0, so this second one glides from 1.0 down to 0.
        s->startRamp();
    }
    const std::vector<double> expected = gains(mono, 8200);
    for (std::size_t n = 0; n < expected.size(); ++n)
    {
        double left = 1.0, right = 3.0;
        stereo.processStereo(left, right);
        ASSERT_EQ(left, expected[n]) << "sample " << n;
        ASSERT_EQ(right, 3.0 * expected[n]) << "sample " << n;
    }
    // The gain must land exactly on 0 at the end of the ramp.
    EXPECT_EQ(expected[8191], 0.0);

    mono.setTarget(0.5f);
    mono.jumpToTarget();
    EXPECT_EQ(gains(mono, 1).front(), 0.5);

    // reset returns to the initial state: the next ramp jumps again.
    mono.reset();
    mono.setTarget(0.75f);
    mono.startRamp();
    // The first sample already carries the full 0.75, so this ramp jumped rather than glided.
    EXPECT_EQ(gains(mono, 1).front(), 0.75);
}
} // namespace
