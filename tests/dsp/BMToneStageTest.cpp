/*
 * Checks the tone stage against a second-order analog prototype of a network in which the control
 * p splits the pot into (1 - p) Ra and p Rb. For each rate and tone setting the stage is
 * configured and updated, and its impulse response is measured by DTFT. Interior frequencies are
 * compared with the prototype at the bilinear-mapped s. The DC and Nyquist ends are checked
 * against closed-form gains instead.
 */
#include "BMToneStage.h"
#include "BilinearReference.h"

#include <gtest/gtest.h>

#include <complex>
#include <vector>

namespace
{

constexpr double r1 = 27000.0, rA = 100000.0, rB = 100000.0, r4 = 27000.0, c1 = 4e-9, c2 = 1e-8;

// Both polynomials are in s. At s = 0 the ratio reduces to (r4 + a) / (r1 + r4 + a + b). As s
// grows it tends to b / (a + b), the ratio of the s² terms, because their c1 c2 r1 r4 factors
// cancel.
std::complex<double> prototype(double p, std::complex<double> s)
{
    const double a = (1.0 - p) * rA, b = p * rB;
    const auto num = (r4 + a) + c1 * r4 * (r1 + a + b) * s + c1 * c2 * r1 * r4 * b * s * s;
    const auto den = (r1 + r4 + a + b) + (c1 * r4 * (r1 + a + b) + c2 * r1 * (r4 + a + b)) * s +
                     c1 * c2 * r1 * r4 * (a + b) * s * s;
    return num / den;
}

} // namespace

TEST(BMToneStage, ResponseFollowsThePrototypeFromDarkToBright)
{
    struct Case
    {
        float tone;
        double dcGain;      // (r4 + Ra) / (r1 + r4 + Ra + Rb)
        double nyquistGain; // Rb / (Ra + Rb): the s^2 path, which z = -1 maps onto
    };
    // At tone 0.5, a = b = 50000. The DC gain is then (27000 + 50000) / 154000 = 77/154, and the
    // Nyquist gain is 50000 / 100000 = 0.5.
    const std::vector<Case> cases = {
        {0.0f, 127.0 / 154.0, 0.0},
        {0.5f, 77.0 / 154.0, 0.5},
        {1.0f, 27.0 / 154.0, 1.0},
    };

    for (const double rate : {44100.0, 352800.0})
    {
        // The interior loop skips the first and last entries, 0 Hz and rate / 2. At Nyquist,
        // tan(pi f / fs) has no finite value, so those two ends are checked only against the
        // closed-form gains.
        const std::vector<double> frequencies = {0.0, 100.0, 1000.0, 5000.0, 15000.0, rate / 2.0};
        for (const auto& k : cases)
        {
            SCOPED_TRACE(testing::Message() << rate << " Hz, tone " << k.tone);
            BMToneStage stage;
            stage.setSampleRate(static_cast<float>(rate));
            stage.setComponents(r1, rA, rB, r4, c1, c2);
            stage.setTone(k.tone);
            stage.update();
            const auto measured = reference::measuredResponses(stage, frequencies, rate, 1 << 16);

            for (std::size_t i = 1; i + 1 < frequencies.size(); ++i)
            {
                const auto expected =
                    prototype(static_cast<double>(k.tone), reference::mappedS(frequencies[i], rate));
                EXPECT_NEAR(std::abs(measured[i] - expected), 0.0, 1e-7 * std::abs(expected))
                    << frequencies[i];
            }
            // At 0 Hz the DTFT is the plain sum of the impulse response, so its real part is the
            // DC gain.
            EXPECT_NEAR(measured.front().real(), k.dcGain, 1e-9);
            EXPECT_NEAR(std::abs(measured.back()), k.nyquistGain, 1e-9);
        }
    }
}
