/*
 * Tests the per-sample oversampling base, whose up- and down-filter calls pass samples through
 * until a factor is applied. Applying one takes two calls in order: applyRateLimit lowers the
 * request for the host rate, then reinitialise loads that factor's coefficients with cleared
 * histories. prepare is checked to zero the histories while keeping the applied factor.
 */
#include "OversamplingBase2.h"
#include "ReferenceLowpass.h"

#include <gtest/gtest.h>

namespace
{
// Runs one sample pair through the up- and the down-sampling filters.
void runPair(OversamplingBase2& oversampler, double& left, double& right)
{
    oversampler.upFilterStereo(left, right);
    oversampler.downFilterStereo(left, right);
}

TEST(OversamplingBase2, PassesSamplesThroughUntilAFactorIsApplied)
{
    OversamplingBase2 oversampler;
    oversampler.setHostRate(44100.0f);
    EXPECT_FALSE(oversampler.isEnabled());
    EXPECT_EQ(oversampler.getOversampledRate(), 44100.0f);

    // Recording a request changes nothing yet.
    oversampler.setOversamplingFactor(3);
    // Even 1e-30 must come out unchanged, so pass-through applies no rounding or flushing of tiny
    // values.
    for (double value : {0.25, -3.5, 1e-30})
    {
        double left = value, right = -value;
        runPair(oversampler, left, right);
        EXPECT_EQ(left, value);
        EXPECT_EQ(right, -value);
        double mono = value;
        oversampler.upFilterMono(mono);
        oversampler.downFilterMono(mono);
        EXPECT_EQ(mono, value);
    }
    EXPECT_EQ(oversampler.getAppliedIndex(), 0);
}

TEST(OversamplingBase2, ReinitialiseLoadsTheLimitedFactorWithFreshHistories)
{
    struct Case
    {
        float hostRate;
        int requested;
        int applied;
        float oversampledRate;
    };
    // The oversampled rate is the host rate times 2^applied, for example 68100 × 4 = 272400 and
    // 192000 × 2 = 384000; at 384000 Hz nothing is applied and the rate stays the host's.
    const Case cases[] = {
        {44100.0f, 3, 3, 352800.0f}, {68099.0f, 3, 3, 544792.0f},  {68100.0f, 3, 2, 272400.0f},
        {96000.0f, 3, 2, 384000.0f}, {192000.0f, 3, 1, 384000.0f}, {384000.0f, 3, 0, 384000.0f},
        {48000.0f, 1, 1, 96000.0f},
    };
    for (const Case& c : cases)
    {
        OversamplingBase2 oversampler;
        oversampler.setHostRate(c.hostRate);
        oversampler.setOversamplingFactor(c.requested);
        oversampler.applyRateLimit();
        oversampler.reinitialise();
        // applyRateLimit overwrites the request with the limited index, so requested and applied
        // both read back the lowered value.
        EXPECT_EQ(oversampler.getRequestedIndex(), c.applied) << c.hostRate << " Hz";
        EXPECT_EQ(oversampler.getAppliedIndex(), c.applied) << c.hostRate << " Hz";
        EXPECT_EQ(oversampler.getOversampledRate(), c.oversampledRate) << c.hostRate << " Hz";
        EXPECT_EQ(oversampler.isEnabled(), c.applied != 0) << c.hostRate << " Hz";
    }

    // A second reinitialise discards the signal history of the first.
    OversamplingBase2 oversampler;
    // No host rate is set here, yet the results must match index-2 references, so the default rate
    // has to allow 4x.
    oversampler.setOversamplingFactor(2);
    oversampler.applyRateLimit();
    oversampler.reinitialise();
    // 50 samples of DC leave nonzero history in both channels' filters.
    for (int n = 0; n < 50; ++n)
    {
        double left = 1.0, right = -1.0;
        runPair(oversampler, left, right);
    }
    oversampler.reinitialise();

    // Fresh reference filters start from silence, so matching them sample by sample after an
    // impulse shows that reinitialise cleared every history and did not only reload coefficients.
    OversamplingLowpass coefficients;
    coefficients.loadCoefficients(2);
    ReferenceLowpass up(coefficients), down(coefficients);
    for (int n = 0; n < 50; ++n)
    {
        const double input = n == 0 ? 1.0 : 0.0;
        double left = input, right = input;
        runPair(oversampler, left, right);
        const double expected = down.step(up.step(input));
        ASSERT_EQ(left, expected) << "sample " << n;
        ASSERT_EQ(right, expected) << "sample " << n;
    }
}

TEST(OversamplingBase2, ClearZeroesTheHistoriesButKeepsTheFactor)
{
    OversamplingBase2 oversampler;
    oversampler.setOversamplingFactor(1);
    oversampler.applyRateLimit();
    oversampler.reinitialise();
    double left = 1.0, right = 1.0;
    runPair(oversampler, left, right);

    // One pair of 1.0 left history in the filters; silence after prepare must give exactly 0,
    // which it would not if any history survived.
    oversampler.prepare();
    EXPECT_EQ(oversampler.getAppliedIndex(), 1);
    double silence = 0.0, alsoSilence = 0.0;
    runPair(oversampler, silence, alsoSilence);
    EXPECT_EQ(silence, 0.0);
    EXPECT_EQ(alsoSilence, 0.0);
}
} // namespace
