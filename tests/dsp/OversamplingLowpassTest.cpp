/*
 * Tests the oversampling lowpass on its own, beginning with its frequency response at each factor.
 * Every stepping form must agree bit for bit with a plain shift-register reference and with the
 * other forms. Coefficients are loaded per index for factor 2^index, and mono calls step only the
 * left up and down histories. Further tests cover the guard that keeps subnormals out of the
 * recursion, clearing, loading of unused indices and the static rate limit.
 */
#include "OversamplingLowpass.h"
#include "ReferenceLowpass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

namespace
{
constexpr double pi = 3.14159265358979323846;

// Feeds a unit impulse through the up filter only, one call per oversampled sample, and records
// each output.
std::vector<double> impulseResponse(int index, int length)
{
    OversamplingLowpass lowpass;
    lowpass.loadCoefficients(index);
    std::vector<double> h(static_cast<std::size_t>(length));
    for (int n = 0; n < length; ++n)
    {
        double x = n == 0 ? 1.0 : 0.0;
        lowpass.upMono(x);
        h[static_cast<std::size_t>(n)] = x;
    }
    return h;
}

// Magnitude in dB at a frequency given as a fraction of the rate the filter runs at.
double magnitudeDb(const std::vector<double>& h, double frequency)
{
    // A direct DTFT sum over the finite response, H(f) = Σ h[n]·e^(-2πifn), returned as
    // 20·log10|H|.
    std::complex<double> sum = 0.0;
    for (std::size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::polar(1.0, -2.0 * pi * frequency * static_cast<double>(n));
    return 20.0 * std::log10(std::abs(sum));
}

struct ResponseCase
{
    int index;
    double stopbandDb;
};

class OversamplingLowpassResponse : public ::testing::TestWithParam<ResponseCase>
{
};

TEST_P(OversamplingLowpassResponse, MeetsItsPassbandAndStopband)
{
    const ResponseCase c = GetParam();
    // Frequencies below are fractions of the oversampled rate, so dividing by factor = 2^index
    // turns 0.4 into 0.4 of the host rate.
    const double factor = std::ldexp(1.0, c.index);
    const std::vector<double> h = impulseResponse(c.index, 8192);

    // The response has died out long before the end, so the truncated sum is the response.
    EXPECT_LT(std::fabs(h.back()), 1e-15);

    double worstPassband = 0.0;
    // 201 points from 0 to 0.4 of the host rate, keeping the worst absolute deviation from 0 dB.
    for (int i = 0; i <= 200; ++i)
        worstPassband = std::fmax(worstPassband, std::fabs(magnitudeDb(h, 0.4 * i / 200.0 / factor)));
    EXPECT_LE(worstPassband, 0.02) << "flat up to 0.4 of the host rate";

    // -3 dB near 0.454 of the host rate.
    EXPECT_GT(magnitudeDb(h, 0.45 / factor), -3.0);
    EXPECT_LT(magnitudeDb(h, 0.46 / factor), -3.0);

    double worstStopband = -1000.0;
    // The stopband runs from the host Nyquist (0.5/factor) to the oversampled Nyquist 0.5 in 401
    // points, keeping the highest magnitude found.
    const double start = 0.5 / factor;
    for (int i = 0; i <= 400; ++i)
        worstStopband = std::fmax(worstStopband, magnitudeDb(h, start + (0.5 - start) * i / 400.0));
    EXPECT_LE(worstStopband, -c.stopbandDb) << "from half the host rate to half the oversampled rate";
}

// 8x is held to 10 dB less stopband attenuation than 2x and 4x.
INSTANTIATE_TEST_SUITE_P(Factors, OversamplingLowpassResponse,
                         ::testing::Values(ResponseCase{1, 90.0}, ResponseCase{2, 90.0},
                                           ResponseCase{3, 80.0}));

TEST(OversamplingLowpass, MatchesTheShiftRegisterFormBitForBit)
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> signal(-4.0, 4.0);
    for (int index = 1; index <= 3; ++index)
    {
        OversamplingLowpass lowpass;
        lowpass.loadCoefficients(index);
        // Four separate references, one for each filter the lowpass holds, each built from its
        // loaded coefficients.
        ReferenceLowpass upLeft(lowpass), upRight(lowpass), downLeft(lowpass), downRight(lowpass);

        // Mono calls run the left filters only; the right ones must pick up exactly where they
        // stopped when stereo processing resumes.
        for (int n = 0; n < 3000; ++n)
        {
            double left = signal(random);
            double right = signal(random);
            // (n / 100) % 3 == 1 makes samples 100–199, 400–499 and so on mono, so every third
            // stretch of 100.
            const bool mono = (n / 100) % 3 == 1;
            if (mono)
            {
                // Only the left references advance in mono stretches, so the right ones must
                // resume exactly where the lowpass's right histories stopped.
                const double expected = downLeft.step(upLeft.step(left));
                lowpass.upMono(left);
                lowpass.downMono(left);
                ASSERT_EQ(left, expected) << "factor index " << index << ", sample " << n;
            }
            else
            {
                const double expectedLeft = downLeft.step(upLeft.step(left));
                const double expectedRight = downRight.step(upRight.step(right));
                lowpass.upStereo(left, right);
                lowpass.downStereo(left, right);
                ASSERT_EQ(left, expectedLeft) << "factor index " << index << ", sample " << n;
                ASSERT_EQ(right, expectedRight) << "factor index " << index << ", sample " << n;
            }
        }
    }
}

// The up-sampling filter leaves out the products of the inputs that zero-stuffing makes
// zero, the steps of one host sample set aside their room at once, and two filters may be
// stepped together; none of this may change anything, not even in the last bit, whatever the
// host samples are (signed zeros, values near the guard, silence, full scale).
template <int M>
void expectStuffedStepsMatchFullSteps(int index)
{
    // A fixed seed; values lie within ±1.5 before the gain of M.
    std::mt19937 random(77);
    std::uniform_real_distribution<double> signal(-1.5, 1.5);
    OversamplingLowpass full, stuffed, fullMono, stuffedMono;
    // Two filters stepped together must each give what it gives alone.
    OversamplingLowpass pairedFirst, pairedSecond, secondAlone, pairedFirstMono, pairedSecondMono,
        secondAloneMono;
    for (OversamplingLowpass* lowpass :
         {&full, &stuffed, &fullMono, &stuffedMono, &pairedFirst, &pairedSecond, &secondAlone,
          &pairedFirstMono, &pairedSecondMono, &secondAloneMono})
        lowpass->loadCoefficients(index);
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof(double)) == 0; };

    for (int n = 0; n < 2000; ++n)
    {
        double left = signal(random);
        double right = signal(random);
        // In every 97 samples: ten of silence, then a negative zero on the left and 1e-30 on the
        // right, covering signed zeros and values near the guard.
        if (n % 97 < 10)
            left = right = 0.0; // a stretch of silence
        else if (n % 97 == 10)
            left = -0.0;
        else if (n % 97 == 11)
            right = 1e-30;
        // The lambda receives the phase r of one host sample as a compile-time constant, so the
        // template steps can be instantiated for that phase.
        forEachPhase<M>(
            [&](auto phase)
            {
                constexpr int r = decltype(phase)::value;
                // Zero-stuffing by hand: phase 0 carries the host sample times M and every other
                // phase 0.0; the full steps get these values while the stuffed steps are told the
                // phase.
                double fullLeft = r == 0 ? left * M : 0.0;
                double fullRight = r == 0 ? right * M : 0.0;
                double stuffedLeft = fullLeft;
                double stuffedRight = fullRight;
                full.upStereo(fullLeft, fullRight);
                full.downStereo(fullLeft, fullRight);
                stuffed.upStuffedStereo<M, r>(stuffedLeft, stuffedRight);
                stuffed.downPhasedStereo<M, r>(stuffedLeft, stuffedRight);
                ASSERT_EQ(std::memcmp(&fullLeft, &stuffedLeft, sizeof(double)), 0) << "sample " << n;
                ASSERT_EQ(std::memcmp(&fullRight, &stuffedRight, sizeof(double)), 0) << "sample " << n;

                // The mono filters take the right sample, so they run on a different signal from
                // the left stereo lane.
                double fullSingle = r == 0 ? right * M : 0.0;
                double stuffedSingle = fullSingle;
                fullMono.upMono(fullSingle);
                fullMono.downMono(fullSingle);
                stuffedMono.upStuffedMono<M, r>(stuffedSingle);
                stuffedMono.downPhasedMono<M, r>(stuffedSingle);
                ASSERT_EQ(std::memcmp(&fullSingle, &stuffedSingle, sizeof(double)), 0) << "sample " << n;

                double firstLeft = r == 0 ? left * M : 0.0;
                double firstRight = r == 0 ? right * M : 0.0;
                // The second filter of the pair gets different values derived from the first's, so
                // any mixing up of the two filters would show.
                double secondLeft = r == 0 ? -0.5 * right * M : 0.0;
                double secondRight = r == 0 ? 0.25 * left * M : 0.0;
                double aloneLeft = secondLeft;
                double aloneRight = secondRight;
                // The paired first filter sees the same inputs as stuffed, so its results must
                // equal stuffedLeft and stuffedRight, and the second must equal the same filter
                // stepped alone.
                pairedFirst.upStuffedStereoWith<M, r>(pairedSecond, firstLeft, firstRight, secondLeft,
                                                      secondRight);
                pairedFirst.downPhasedStereoWith<M, r>(pairedSecond, firstLeft, firstRight, secondLeft,
                                                       secondRight);
                secondAlone.upStuffedStereo<M, r>(aloneLeft, aloneRight);
                secondAlone.downPhasedStereo<M, r>(aloneLeft, aloneRight);
                ASSERT_TRUE(same(firstLeft, stuffedLeft) && same(firstRight, stuffedRight)) << "sample " << n;
                ASSERT_TRUE(same(secondLeft, aloneLeft) && same(secondRight, aloneRight)) << "sample " << n;

                double firstSingle = r == 0 ? right * M : 0.0;
                double secondSingle = r == 0 ? -0.5 * right * M : 0.0;
                double aloneSingle = secondSingle;
                pairedFirstMono.upStuffedMonoWith<M, r>(pairedSecondMono, firstSingle, secondSingle);
                pairedFirstMono.downPhasedMonoWith<M, r>(pairedSecondMono, firstSingle, secondSingle);
                secondAloneMono.upStuffedMono<M, r>(aloneSingle);
                secondAloneMono.downPhasedMono<M, r>(aloneSingle);
                ASSERT_TRUE(same(firstSingle, stuffedSingle)) << "sample " << n;
                ASSERT_TRUE(same(secondSingle, aloneSingle)) << "sample " << n;
            });
    }
}

TEST(OversamplingLowpass, StuffedPhasedAndPairedStepsGiveTheSingleStepsResultsBitForBit)
{
    expectStuffedStepsMatchFullSteps<2>(1);
    expectStuffedStepsMatchFullSteps<4>(2);
    expectStuffedStepsMatchFullSteps<8>(3);
}

TEST(OversamplingLowpass, NeverLeavesSubnormalsInItsRecursion)
{
    OversamplingLowpass lowpass;
    lowpass.loadCoefficients(3);

    // Far below the guard: nothing comes out at all.
    for (int n = 0; n < 64; ++n)
    {
        // 1e-40 into the down filter at index 3 must give exact zeros for all 64 samples.
        double x = n == 0 ? 1e-40 : 0.0;
        lowpass.downMono(x);
        EXPECT_EQ(x, 0.0);
    }

    // A decaying response never turns subnormal. The guard's rounding keeps a residue far
    // below anything audible circulating in the recursion instead of an exact zero.
    for (int index = 1; index <= 3; ++index)
    {
        lowpass.loadCoefficients(index);
        // clear after loading, so each factor's impulse starts from silence.
        lowpass.clear();
        double x = 1.0;
        lowpass.upMono(x);
        for (int n = 0; n < 50000; ++n)
        {
            x = 0.0;
            lowpass.upMono(x);
            // The up filter's impulse response is followed for 50000 samples, and no output may be
            // subnormal.
            ASSERT_NE(std::fpclassify(x), FP_SUBNORMAL) << "factor index " << index << ", sample " << n;
        }
        EXPECT_LT(std::fabs(x), 1e-24) << "factor index " << index;
    }
}

TEST(OversamplingLowpass, ClearRestartsFromSilence)
{
    OversamplingLowpass lowpass;
    lowpass.loadCoefficients(2);
    // 37 stereo steps of ±1 fill the histories with nonzero state.
    for (int n = 0; n < 37; ++n)
    {
        double l = 1.0, r = -1.0;
        lowpass.upStereo(l, r);
        lowpass.downStereo(l, r);
    }
    lowpass.clear();
    // A fresh filter's impulse response is the target, so any history left behind by clear would
    // show as a mismatch.
    const std::vector<double> fresh = impulseResponse(2, 100);
    for (int n = 0; n < 100; ++n)
    {
        double x = n == 0 ? 1.0 : 0.0;
        lowpass.upMono(x);
        ASSERT_EQ(x, fresh[static_cast<std::size_t>(n)]) << "sample " << n;
    }
}

TEST(OversamplingLowpass, UnusedIndicesLoadSilence)
{
    for (int index : {0, -1, 4, 7})
    {
        OversamplingLowpass lowpass;
        // Loading index 3 first shows that an unused index replaces earlier coefficients instead
        // of keeping them.
        lowpass.loadCoefficients(3);
        lowpass.loadCoefficients(index);
        double l = 0.7, r = -0.3;
        lowpass.upStereo(l, r);
        // An unused index gives exactly zero from the up filter for nonzero input, whatever was
        // loaded before.
        EXPECT_EQ(l, 0.0) << index;
        EXPECT_EQ(r, 0.0) << index;
    }
}

TEST(OversamplingLowpass, RateLimitKeepsTheOversampledRateBelowItsCeiling)
{
    struct Case
    {
        float hostRate;
        int requested;
        int expected;
    };
    // The ceiling is strict: 68099 × 8 = 544792 keeps 8x, 68100 × 8 = 544800 drops to 4x, 136199 ×
    // 4 = 544796 keeps 4x and 272399 × 2 = 544798 keeps 2x; 192000 Hz with index 2 yields 1, so a
    // request is only lowered.
    const Case cases[] = {
        {44100.0f, 3, 3},  {68099.0f, 3, 3},  {68100.0f, 3, 2},  {96000.0f, 3, 2},  {136199.0f, 3, 2},
        {136200.0f, 3, 1}, {192000.0f, 3, 1}, {272399.0f, 3, 1}, {272400.0f, 3, 0}, {384000.0f, 3, 0},
        {96000.0f, 1, 1},  {192000.0f, 2, 1}, {384000.0f, 1, 0}, {44100.0f, 0, 0},
    };
    for (const Case& c : cases)
    {
        const int limited = OversamplingLowpass::limitFactorIndex(c.requested, c.hostRate);
        EXPECT_EQ(limited, c.expected) << c.hostRate << " Hz, index " << c.requested;
        // Every applied rate must lie strictly below 544800 Hz.
        EXPECT_LT(OversamplingLowpass::oversampledRateFor(limited, c.hostRate), 544800.0f);
    }
    // For supported indices the oversampled rate is host × 2^index, here 96000 × 4 = 384000.
    EXPECT_EQ(OversamplingLowpass::oversampledRateFor(2, 96000.0f), 384000.0f);
    // Indices no control sends oversample nothing, however large.
    for (int index : {-1, 4, 40})
        EXPECT_EQ(OversamplingLowpass::oversampledRateFor(index, 44100.0f), 44100.0f) << index;
}
} // namespace
