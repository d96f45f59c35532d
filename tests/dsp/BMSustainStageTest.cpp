/*
 * Checks the sustain stage against its analog prototype, a first-order high pass H(s) = (p Rb +
 * Rc) C s / (1 + ((1 - p) Ra + p Rb + Rc) C s). For each rate and control setting the stage is set
 * up with setSampleRate, setComponents and setSustain, then update. The DTFT of its impulse
 * response is then compared with H at the bilinear-mapped frequency. A second test reads the
 * through-gain b0 at chosen samples after the control jumps from 0 to 1, to show that the
 * coefficients glide instead of jumping.
 */
#include "BMSustainStage.h"
#include "BilinearReference.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

namespace
{

// Because Ra equals Rb, (1 - p) Ra + p Rb stays 100000 for every p. The time constant is therefore
// (100000 + 1000) × 6.8e-7 ≈ 0.068 s whatever the control, which puts the corner at 2.3 Hz.
constexpr double ra = 100000.0, rb = 100000.0, rc = 1000.0, c = 6.8e-7;

} // namespace

TEST(BMSustainStage, PassBandGainFollowsTheControlAtHostAndOversampledRates)
{
    struct Case
    {
        float sustain;
        double passBandGain;
    };
    // The pass-band gain is (p Rb + Rc) / ((1 - p) Ra + p Rb + Rc). At p = 0.5 this is (50000 +
    // 1000) / 101000.
    const std::vector<Case> cases = {
        {0.0f, 1000.0 / 101000.0}, // about -40.1 dB
        {0.5f, 51000.0 / 101000.0},
        {1.0f, 1.0},
    };
    // The corner is at 2.3 Hz whatever the control; 1 kHz is well inside the pass band.
    const std::vector<double> frequencies = {1.0, 2.3, 40.0, 1000.0};

    for (const double rate : {44100.0, 352800.0})
    {
        for (const auto& k : cases)
        {
            SCOPED_TRACE(testing::Message() << rate << " Hz, sustain " << k.sustain);
            BMSustainStage stage;
            stage.setSampleRate(static_cast<float>(rate));
            stage.setComponents(ra, rb, rc, c);
            stage.setSustain(k.sustain);
            stage.update();
            // The impulse response is 40 time constants of 0.068 s long. The single pole's tail
            // has then fallen to about e^-40, so the truncated DTFT agrees with the infinite one
            // within the tolerances.
            const auto measured = reference::measuredResponses(stage, frequencies, rate,
                                                               static_cast<std::size_t>(rate * 0.068 * 40.0));

            const double p = static_cast<double>(k.sustain);
            for (std::size_t i = 0; i < frequencies.size(); ++i)
            {
                const auto s = reference::mappedS(frequencies[i], rate);
                // This is the same high pass evaluated at s = j 2 fs tan(pi f / fs). The 1e-7
                // relative tolerance leaves room only for rounding between the stage and the
                // bilinear transform of the prototype.
                const auto expected = (p * rb + rc) * c * s / (1.0 + ((1.0 - p) * ra + p * rb + rc) * c * s);
                EXPECT_NEAR(std::abs(measured[i] - expected), 0.0, 1e-7 * std::abs(expected))
                    << frequencies[i];
            }
            // The last frequency, 1 kHz, lies far above the 2.3 Hz corner, so its magnitude must
            // equal the pass-band gain to 1e-4 relative.
            EXPECT_NEAR(std::abs(measured.back()), k.passBandGain, 1e-4 * k.passBandGain);
        }
    }
}

TEST(BMSustainStage, MovingTheControlGlidesOverTheRampLength)
{
    // With an empty history, the response to one unit sample is the stage's through-gain b0,
    // read here at a given number of samples after the control moved from 0 to 1.
    const double k = 2.0 * 44100.0;
    // k = 2 fs is the bilinear constant. With an empty history, b0 is the prototype's
    // s-coefficients with s replaced by k.
    auto throughGain = [&](double p)
    {
        const double tau = ((1.0 - p) * ra + p * rb + rc) * c;
        return (p * rb + rc) * c * k / (1.0 + tau * k);
    };
    auto readAt = [&](int samplesAfterMove)
    {
        BMSustainStage stage;
        stage.setSampleRate(44100.0f);
        stage.setComponents(ra, rb, rc, c);
        stage.setSustain(0.0f);
        stage.update();
        stage.setSustain(1.0f);
        stage.update();
        double v = 0.0;
        for (int i = 1; i < samplesAfterMove; ++i)
            stage.processMono(v);
        v = 1.0;
        stage.processMono(v);
        return v;
    };

    const double from = throughGain(0.0), to = throughGain(1.0);
    // One sample after the move the gain has covered 1/2048 of the way, and after 1024 samples it
    // is halfway. At 2047 it is still measurably short, and at 2048 it lands on the target, so b0
    // moves linearly over exactly 2048 samples.
    EXPECT_NEAR(readAt(1), from + (to - from) / 2048.0, 1e-12);
    EXPECT_NEAR(readAt(1024), from + (to - from) / 2.0, 1e-12);
    EXPECT_GT(std::abs(readAt(2047) - to), 1e-5);
    EXPECT_NEAR(readAt(2048), to, 1e-12);
}
