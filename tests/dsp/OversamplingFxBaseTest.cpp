/*
 * Tests the oversampled-effect base through StuffAndDecimate, a minimal effect that only
 * zero-stuffs and decimates around the base's filters. update lowers the requested factor to suit
 * the effect's own sample rate. Once enabled, the filtering must match the dry alignment reference
 * exactly, and initialise drops back to 1x pass-through.
 */
#include "OversamplingFxBase.h"
#include "ReferenceLowpass.h"

#include <gtest/gtest.h>

namespace
{
// The smallest oversampled effect: zero-stuffing and decimation around an empty core.
class StuffAndDecimate final : public OversamplingFxBase
{
public:
    void processStereo(float* left, float* right, int numSamples) override
    {
        processMono(left, numSamples);
        processMono(right, numSamples);
    }

    void processMono(float* samples, int numSamples) override
    {
        // The factor is 2^index only when enabled; otherwise it is 1, so no zeros are stuffed and
        // the samples pass straight through.
        const int factor = enabled ? 1 << factorIndex : 1;
        for (int n = 0; n < numSamples; ++n)
        {
            // Scaling by the factor makes up the gain lost by zero-stuffing.
            double x = static_cast<double>(samples[n]) * factor;
            upFilterMono(x);
            downFilterMono(x);
            samples[n] = static_cast<float>(x);
            // The factor - 1 stuffed zeros still step both filters; their outputs are discarded,
            // leaving one output per host sample.
            for (int k = 1; k < factor; ++k)
            {
                double zero = 0.0;
                upFilterMono(zero);
                downFilterMono(zero);
            }
        }
    }
};

TEST(OversamplingFxBase, LowersItsFactorInPlaceByItsOwnRate)
{
    struct Case
    {
        float rate;
        int requested;
        int applied;
    };
    // 136200 × 4 = 544800 is not allowed, so 8x falls to 2x; at 272400 Hz even 2x is out.
    for (const Case c : {Case{44100.0f, 3, 3}, Case{68100.0f, 3, 2}, Case{136200.0f, 3, 1},
                         Case{272400.0f, 2, 0}, Case{48000.0f, 0, 0}})
    {
        StuffAndDecimate effect;
        effect.setSampleRate(c.rate);
        effect.setOversamplingFactor(c.requested);
        effect.update();
        EXPECT_EQ(effect.getOversamplingFactor(), c.applied) << c.rate << " Hz";
        EXPECT_EQ(effect.isEnabled(), c.applied != 0) << c.rate << " Hz";
    }
}

TEST(OversamplingFxBase, FiltersLikeTheDryPathOnceEnabledAndPassesThroughOtherwise)
{
    StuffAndDecimate effect;
    effect.setOversamplingFactor(2);
    effect.update();

    OversamplingLowpass coefficients;
    coefficients.loadCoefficients(2);
    // A reference at factor 4 matches the index 2 set above.
    ReferenceAlignmentChannel reference(coefficients, 4);
    for (int n = 0; n < 200; ++n)
    {
        float sample = n % 7 == 0 ? 0.5f : -0.125f;
        const float expected = reference.process(sample);
        effect.processMono(&sample, 1);
        ASSERT_EQ(sample, expected) << "sample " << n;
    }

    // initialise returns to 1x: no filtering, no delay.
    effect.initialise();
    EXPECT_EQ(effect.getOversamplingFactor(), 0);
    float sample = 0.3f;
    effect.processMono(&sample, 1);
    EXPECT_EQ(sample, 0.3f);
}
} // namespace
