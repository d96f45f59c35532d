/*
 * Checks that the level stage's high-pass matches its analog prototype under the bilinear map,
 * with a pass-band gain equal to the level, and that level zero gives exact silence.
 */
#include "BMLevelStage.h"
#include "BilinearReference.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

TEST(BMLevelStage, PassBandGainIsTheControlPosition)
{
    const double ra = 100000.0, rb = 100000.0, c = 6.8e-7;
    const std::vector<double> frequencies = {1.0, 2.3, 40.0, 1000.0};

    for (const double rate : {44100.0, 352800.0})
    {
        for (const float level : {0.25f, 0.5f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << rate << " Hz, level " << level);
            BMLevelStage stage;
            stage.setSampleRate(static_cast<float>(rate));
            stage.setComponents(ra, rb, c);
            stage.setLevel(level);
            stage.update();
            // The settle length is 40 time constants of 0.068 s (100000 × 6.8e-7); at 44100 Hz
            // that is 119952 samples.
            const auto measured = reference::measuredResponses(stage, frequencies, rate,
                                                               static_cast<std::size_t>(rate * 0.068 * 40.0));

            const double p = static_cast<double>(level);
            for (std::size_t i = 0; i < frequencies.size(); ++i)
            {
                const auto s = reference::mappedS(frequencies[i], rate);
                // With ra equal to rb the denominator's resistance is 100000 at every level, so
                // the corner stays near 2.3 Hz.
                const auto expected = p * rb * c * s / (1.0 + ((1.0 - p) * ra + p * rb) * c * s);
                EXPECT_NEAR(std::abs(measured[i] - expected), 0.0, 1e-7 * std::abs(expected))
                    << frequencies[i];
            }
            // At 1 kHz, far above the corner, the response tends to p × rb / rb = p.
            EXPECT_NEAR(std::abs(measured.back()), p, 1e-4 * p);
        }
    }
}

TEST(BMLevelStage, LevelZeroSilencesCompletely)
{
    BMLevelStage stage;
    stage.setComponents(100000.0, 100000.0, 1e-7);
    stage.setLevel(0.0f);
    stage.update();
    // The exact comparison holds only because the numerator carries p, so level zero makes it
    // vanish.
    for (const double v : reference::runMono(stage, reference::testSignal(5000)))
        ASSERT_EQ(v, 0.0);
}
