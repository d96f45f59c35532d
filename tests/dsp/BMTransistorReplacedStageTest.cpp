/*
 * Checks that the stage follows an inverting band pass, H(s) = -R3 C1 s / ((1 + R1 C1 s)(1 + R3 C2
 * s)), at a host rate and at eight times that rate. At each bilinear-mapped frequency the DTFT of
 * the stage's impulse response is compared with the prototype. The midband point is then checked
 * separately for its gain and its sign.
 */
#include "BMTransistorReplacedStage.h"
#include "BilinearReference.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

TEST(BMTransistorReplacedStage, FollowsTheInvertingBandPassAtHostAndOversampledRates)
{
    const double r1 = 36000.0, r3 = 378000.0, c1 = 1.112e-6, c2 = 5.15e-10;
    // Corners at 3.98 Hz and 818 Hz; 57 Hz sits between them, where the gain nears -r3 / r1.
    const std::vector<double> frequencies = {2.0, 57.0, 818.0, 6000.0, 19000.0};
    struct Case
    {
        double rate;
        std::size_t length;
    };

    // The slowest pole has a time constant R1 C1 ≈ 0.04 s. 2^17 samples at 44.1 kHz last about 3
    // s, and 2^19 samples at 352.8 kHz about 1.5 s, so either length spans dozens of time
    // constants.
    for (const Case c : {Case{44100.0, std::size_t{1} << 17}, Case{352800.0, std::size_t{1} << 19}})
    {
        SCOPED_TRACE(c.rate);
        BMTransistorReplacedStage stage;
        stage.setSampleRate(static_cast<float>(c.rate));
        stage.setComponents(r1, r3, c1, c2);
        stage.update();
        const auto measured = reference::measuredResponses(stage, frequencies, c.rate, c.length);

        for (std::size_t i = 0; i < frequencies.size(); ++i)
        {
            const auto s = reference::mappedS(frequencies[i], c.rate);
            const auto expected = -r3 * c1 * s / ((1.0 + r1 * c1 * s) * (1.0 + r3 * c2 * s));
            EXPECT_NEAR(std::abs(measured[i] - expected), 0.0, 1e-7 * std::abs(expected)) << frequencies[i];
        }

        const auto midBand = measured[1];
        // 10.5 is r3 / r1, with 0.1 allowed for the pull of the two corners. A real part below
        // -0.99 times the magnitude puts the phase within about 8 degrees of 180.
        EXPECT_NEAR(std::abs(midBand), 10.5, 0.1);
        EXPECT_LT(midBand.real(), -0.99 * std::abs(midBand)) << "the stage inverts";
    }
}
