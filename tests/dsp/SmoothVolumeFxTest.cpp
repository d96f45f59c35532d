#include "SmoothVolumeFx.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Gains the smoother applies to the next n samples (it scales a block of ones).
std::vector<float> gains(SmoothVolumeFx& smoother, int n)
{
    std::vector<float> block(static_cast<std::size_t>(n), 1.0f);
    smoother.processMono(block.data(), n);
    return block;
}

// A smoother that sits at the given gain with no ramp running.
void settleAt(SmoothVolumeFx& smoother, float gain)
{
    smoother.setTarget(gain);
    smoother.jumpToTarget();
}

TEST(SmoothVolumeFx, RampLengthFollowsTheRateBands)
{
    struct Case
    {
        float rate;
        int length;
    };
    for (const Case c :
         {Case{32000.0f, 1024}, Case{34049.9f, 1024}, Case{34050.0f, 2048}, Case{44100.0f, 2048},
          Case{67999.0f, 2048}, Case{68000.0f, 4096}, Case{96000.0f, 4096}, Case{135999.0f, 4096},
          Case{136000.0f, 8192}, Case{352800.0f, 8192}})
    {
        SmoothVolumeFx smoother;
        smoother.setSampleRate(c.rate);
        EXPECT_EQ(smoother.getRampLength(), c.length) << c.rate << " Hz";

        // The ramp really lasts that long: the target is reached on its last sample only.
        settleAt(smoother, 1.0f);
        smoother.setTarget(0.0f);
        const std::vector<float> g = gains(smoother, c.length + 10);
        const std::size_t last = static_cast<std::size_t>(c.length) - 1;
        EXPECT_GT(g[last - 1], 0.0f) << c.rate << " Hz";
        EXPECT_EQ(g[last], 0.0f) << c.rate << " Hz";
    }
}

TEST(SmoothVolumeFx, LandsOnTheTargetBitForBitAndStaysThere)
{
    struct Case
    {
        float from;
        float to;
    };
    // Differences that do not divide evenly into 2048 float steps, and one too small for
    // a float step to move the gain at all.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.0f, 1.3f}, Case{2.0f, 0.1f}, Case{0.7f, 0.70001f}})
    {
        SmoothVolumeFx smoother;
        smoother.setSampleRate(44100.0f);
        settleAt(smoother, c.from);
        smoother.setTarget(c.to);
        const std::vector<float> g = gains(smoother, 4000);
        for (std::size_t n = 2047; n < g.size(); ++n)
            ASSERT_EQ(g[n], c.to) << "sample " << n;
        for (std::size_t n = 1; n < 2047; ++n)
            ASSERT_TRUE(c.to > c.from ? g[n] >= g[n - 1] : g[n] <= g[n - 1]) << "sample " << n;
    }
}

TEST(SmoothVolumeFx, FirstBlockAppliesTheTargetAtOnce)
{
    SmoothVolumeFx smoother;
    smoother.setTarget(0.5f);
    for (float g : gains(smoother, 300))
        ASSERT_EQ(g, 0.5f);

    // The same after a prepare, even when the target has not moved since.
    smoother.setTarget(0.25f);
    gains(smoother, 100);
    smoother.prepare();
    for (float g : gains(smoother, 300))
        ASSERT_EQ(g, 0.25f);
}

TEST(SmoothVolumeFx, JumpToTargetSkipsTheRampAndLaterChangesGlide)
{
    SmoothVolumeFx smoother;
    smoother.setSampleRate(44100.0f);
    smoother.setTarget(1.0f);
    smoother.jumpToTarget();
    for (float g : gains(smoother, 100))
        ASSERT_EQ(g, 1.0f);

    // Even straight after construction, a jump establishes the gain: the next change must
    // not jump as well.
    smoother.setTarget(0.125f);
    const std::vector<float> g = gains(smoother, 2048);
    EXPECT_EQ(g[0], 1.0f + (0.125f - 1.0f) / 2048.0f);
    EXPECT_EQ(g.back(), 0.125f);

    smoother.setTarget(0.5f);
    smoother.jumpToTarget();
    for (float gain : gains(smoother, 100))
        ASSERT_EQ(gain, 0.5f);
}

TEST(SmoothVolumeFx, ANewTargetMidRampStartsAFullRampFromTheGainReached)
{
    SmoothVolumeFx smoother;
    smoother.setSampleRate(44100.0f);
    settleAt(smoother, 0.0f);
    smoother.setTarget(1.0f);
    const float reached = gains(smoother, 1000).back();
    ASSERT_GT(reached, 0.4f);
    ASSERT_LT(reached, 0.6f);

    smoother.setTarget(0.25f);
    const std::vector<float> g = gains(smoother, 2100);
    EXPECT_FLOAT_EQ(g[0], reached + (0.25f - reached) / 2048.0f);
    EXPECT_NE(g[2046], 0.25f);
    EXPECT_EQ(g[2047], 0.25f);
    EXPECT_EQ(g.back(), 0.25f);
}

TEST(SmoothVolumeFx, BlockSizeDoesNotChangeTheRamp)
{
    SmoothVolumeFx whole, pieces;
    for (SmoothVolumeFx* s : {&whole, &pieces})
    {
        settleAt(*s, 0.2f);
        s->setTarget(1.7f);
    }
    const std::vector<float> expected = gains(whole, 2500);
    std::vector<float> actual;
    for (int length : {1, 3, 64, 1000, 1979, 1, 1})
        for (float g : gains(pieces, length))
            actual.push_back(g);
    actual.resize(expected.size());
    EXPECT_EQ(actual, expected);
}

TEST(SmoothVolumeFx, StereoAdvancesOncePerSamplePair)
{
    SmoothVolumeFx mono, stereo;
    for (SmoothVolumeFx* s : {&mono, &stereo})
    {
        settleAt(*s, 1.0f);
        s->setTarget(0.0f);
    }
    const std::vector<float> expected = gains(mono, 2100);
    std::vector<float> left(2100, 1.0f), right(2100, -2.0f);
    stereo.processStereo(left.data(), right.data(), 2100);
    EXPECT_EQ(left, expected);
    for (std::size_t n = 0; n < right.size(); ++n)
        ASSERT_EQ(right[n], -2.0f * expected[n]) << "sample " << n;
}
} // namespace
