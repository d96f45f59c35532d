#include "BMAllstages.h"
#include "DiodeCurve.h"
#include "OversamplingBase2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace
{
using Complex = std::complex<double>;
constexpr double pi = 3.14159265358979323846;

struct Controls
{
    int variant = 0;
    float sustain = 0.5f;
    float tone = 0.5f;
    float level = 0.5f;
};

// The model's sequence: host rate, diode curve, controls, factor, then a full reinitialise.
void prepare(BMAllstages& chain, float rate, int factorIndex, const Controls& controls)
{
    chain.setSampleRate(rate);
    chain.setDiode1Range(DiodeCurve::minInput, DiodeCurve::maxInput, DiodeCurve::size);
    chain.setDiode1Table(DiodeCurve::values);
    chain.setDiode2Range(DiodeCurve::minInput, DiodeCurve::maxInput, DiodeCurve::size);
    chain.setDiode2Table(DiodeCurve::values);
    chain.setVariant(controls.variant);
    chain.setSustain(controls.sustain);
    chain.setTone(controls.tone);
    chain.setLevel(controls.level);
    chain.setOversamplingFactor(factorIndex);
    chain.reinitialise();
}

std::vector<float> noisySine(int length, float amplitude, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.2f, 0.2f);
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (std::size_t n = 0; n < samples.size(); ++n)
        samples[n] =
            amplitude * (static_cast<float>(std::sin(2.0 * pi * 330.0 * static_cast<double>(n) / 48000.0)) +
                         noise(random));
    return samples;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Component values of a circuit variant as the analog prototypes use them.
struct Transistor
{
    double r1, r3, c1, c2;
};

struct Variant
{
    int index;
    Transistor tr1, tr2, tr3;
    double susRc, susC;
    double toneR1, toneR4, toneC1, toneC2;
    double tr4R3, tr4C1;
    double levelC;
};

Complex transistor(const Transistor& t, Complex s)
{
    return -t.r3 * t.c1 * s / ((1.0 + t.r1 * t.c1 * s) * (1.0 + t.r3 * t.c2 * s));
}

// Small-signal response of the whole chain: every limiter is transparent and each diode
// clipper has the slope of the diode pair at the origin, 1 / (1 + Is / Vt).
Complex chainResponse(const Variant& v, const Controls& c, Complex s)
{
    const double pot = 100000.0;
    const double diodeSlope = 1.0 / (1.0 + 5.04e-6 / 0.026);
    const double p = c.sustain;
    const Complex sustain =
        (p * pot + v.susRc) * v.susC * s / (1.0 + ((1.0 - p) * pot + p * pot + v.susRc) * v.susC * s);
    const double ra = (1.0 - static_cast<double>(c.tone)) * pot;
    const double rb = static_cast<double>(c.tone) * pot;
    const double r1 = v.toneR1, r4 = v.toneR4, c1 = v.toneC1, c2 = v.toneC2;
    const Complex toneNum = (r4 + ra) + c1 * r4 * (r1 + ra + rb) * s + c1 * c2 * r1 * r4 * rb * s * s;
    const Complex toneDen = (r1 + r4 + ra + rb) + (c1 * r4 * (r1 + ra + rb) + c2 * r1 * (r4 + ra + rb)) * s +
                            c1 * c2 * r1 * r4 * (ra + rb) * s * s;
    const double q = c.level;
    const Complex level = q * pot * v.levelC * s / (1.0 + ((1.0 - q) * pot + q * pot) * v.levelC * s);
    const Transistor output{2000.0, v.tr4R3, v.tr4C1, 1e-12};

    return 0.4 * level * transistor(output, s) * (toneNum / toneDen) *
           (diodeSlope * transistor(v.tr3, s) + 0.1) * (diodeSlope * transistor(v.tr2, s) + 0.1) * sustain *
           transistor(v.tr1, s);
}

// Complex amplitude of the frequency f in a whole number of its periods.
Complex measure(const float* samples, int length, double f, double rate)
{
    Complex sum = 0.0;
    for (int n = 0; n < length; ++n)
        sum += static_cast<double>(samples[n]) * std::exp(Complex(0.0, -2.0 * pi * f * n / rate));
    return 2.0 * sum / static_cast<double>(length);
}

// Response of the resampling low-pass of a factor at the normalised frequency f / rate.
Complex lowpassResponse(int factorIndex, double normalised)
{
    if (factorIndex == 0)
        return 1.0;
    OversamplingLowpass lowpass;
    lowpass.loadCoefficients(factorIndex);
    const Complex z = std::exp(Complex(0.0, -2.0 * pi * normalised));
    Complex numerator = 0.0;
    Complex denominator = 0.0;
    for (int k = 0; k <= OversamplingLowpass::order; ++k)
    {
        numerator += lowpass.numerator(k) * std::pow(z, k);
        denominator += lowpass.denominator(k) * std::pow(z, k);
    }
    return numerator / denominator;
}

// Largest output a filter can give for inputs of magnitude 1: the sum of |h|.
double downFilterGainBound(float rate, int factorIndex)
{
    OversamplingBase2 filters;
    filters.setHostRate(rate);
    filters.setOversamplingFactor(factorIndex);
    filters.applyRateLimit();
    filters.reinitialise();
    double sum = 0.0;
    for (int n = 0; n < 200000; ++n)
    {
        double h = n == 0 ? 1.0 : 0.0;
        filters.downFilterMono(h);
        sum += std::fabs(h);
    }
    return sum;
}
} // namespace

// In the small-signal region the chain is linear, so its gain at 1 kHz must equal the
// product of the analog prototypes taken at the frequency the bilinear transform maps
// 1 kHz to at the oversampled rate. This catches a wrong component value or stage, a
// missing bypass branch or output gain, a stage left at the host rate, a missing gain of
// M on the zero-stuffed input, a chain that does not run M times per host sample, and an
// output kept from the wrong place in each group of M.
TEST(BMAllstages, SmallSignalGainMatchesTheAnalogCircuitAtEveryFactor)
{
    // The circuit-variant table, row by row.
    // clang-format off
    const Variant variants[] = {
        {0, {36000, 378000, 1.112e-6, 5.15e-10}, {10000, 210000, 1.141e-6, 5.23e-10}, {10000, 298000, 1.391e-6, 5.27e-10}, 1000, 6.8e-7, 27000, 27000, 4e-9, 1e-8, 8744, 2.478e-5, 6.8e-7},
        {1, {33000, 331000, 1.17e-7, 5.14e-10}, {8200, 194000, 1.83e-7, 5.22e-10}, {8200, 223000, 1.7e-7, 5.22e-10}, 1000, 1e-7, 33000, 33000, 4e-9, 1e-8, 8162, 3.606e-6, 1e-7},
        {2, {33000, 318000, 5.52e-7, 4.84e-10}, {7500, 209000, 8.24e-7, 4.91e-10}, {7500, 185000, 9.3e-8, 4.91e-10}, 1200, 4.7e-7, 33000, 33000, 4e-9, 1.2e-8, 8559, 1.752e-5, 4.7e-7},
        {3, {33000, 318000, 1.26e-5, 2.28e-10}, {10000, 201000, 2.14e-7, 7.14e-10}, {10000, 212000, 1.7e-5, 7.14e-10}, 820, 1.2e-7, 33000, 33000, 4e-9, 6.8e-9, 7054, 4.42e-6, 1e-5},
        {4, {39000, 339000, 1.14e-7, 5.14e-10}, {8200, 235000, 1.615e-6, 5.22e-10}, {8200, 235000, 1.615e-6, 5.22e-10}, 1000, 1e-6, 39000, 22000, 4e-9, 1e-8, 8800, 3.53e-6, 1e-6},
        {5, {39000, 263000, 1.38e-7, 5.05e-10}, {10000, 142000, 2.49e-7, 5.2e-10}, {10000, 142000, 2.49e-7, 5.2e-10}, 1000, 1e-7, 20000, 22000, 3.4e-9, 1e-8, 7184, 4e-6, 1e-7},
        {6, {39000, 362000, 1.18e-6, 4.84e-10}, {10000, 131000, 2.6e-6, 5.18e-10}, {10000, 131000, 2.6e-6, 5.18e-10}, 1800, 1e-6, 22000, 22000, 3.9e-9, 1e-8, 7500, 3.94e-5, 1e-6},
        {7, {8200, 264000, 1.68e-7, 2.95e-10}, {10000, 244000, 1.46e-7, 2.13e-10}, {10000, 248000, 1.53e-7, 2.61e-10}, 820, 1e-6, 33000, 33000, 4.7e-9, 1e-8, 7181, 3.61e-5, 1e-7},
        {8, {33000, 293000, 1.12e-7, 5.81e-10}, {8200, 168000, 1.78e-7, 5.96e-10}, {8200, 212000, 1.53e-7, 5.9e-10}, 1000, 1e-7, 39000, 39000, 3.3e-10, 1e-8, 8620, 3.525e-6, 1e-7},
        {9, {47000, 232000, 1.06e-7, 1e-12}, {10000, 122000, 1.39e-7, 6.38e-10}, {10000, 173000, 1.27e-7, 6.39e-10}, 1500, 1e-7, 22000, 22000, 2.7e-9, 1e-8, 7000, 2.57e-6, 1e-7},
    };
    // clang-format on
    const double rate = 48000.0;
    const double f = 1000.0;
    const double amplitude = 1e-6;
    const int settleLength = 72000; // 1.5 s: every coupling capacitor has charged
    const int measureLength = 4800; // 100 periods

    for (const Variant& v : variants)
    {
        const Controls controls{v.index, 0.8f, 0.3f, 0.9f};
        for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
        {
            SCOPED_TRACE("variant " + std::to_string(v.index) + ", factor index " +
                         std::to_string(factorIndex));
            BMAllstages chain;
            prepare(chain, static_cast<float>(rate), factorIndex, controls);

            std::vector<float> left(static_cast<std::size_t>(settleLength + measureLength));
            for (std::size_t n = 0; n < left.size(); ++n)
                left[n] =
                    static_cast<float>(amplitude * std::sin(2.0 * pi * f * static_cast<double>(n) / rate));
            std::vector<float> right = left;
            const Complex input = measure(left.data() + settleLength, measureLength, f, rate);
            chain.processStereo(left.data(), right.data(), static_cast<int>(left.size()));
            const Complex gain = measure(left.data() + settleLength, measureLength, f, rate) / input;

            const double oversampledRate = rate * (1 << factorIndex);
            const double warped = oversampledRate / pi * std::tan(pi * f / oversampledRate);
            const Complex expected = chainResponse(v, controls, Complex(0.0, 2.0 * pi * warped));

            // Zero-stuffing, the up- and down-sampling low-pass (the same filter twice) and
            // keeping the first of every M outputs leave the low-pass response squared;
            // keeping any other output would advance the phase by a fraction of a sample.
            const Complex resampling = std::pow(lowpassResponse(factorIndex, f / oversampledRate), 2.0);
            EXPECT_LT(std::abs(gain / (expected * resampling) - 1.0), 5e-5) << gain << " vs " << expected;
            EXPECT_TRUE(sameBits(left, right));
        }
    }
}

// The block loop and the per-sample form used by the settle pass must be the same circuit,
// and the mono form must be the left channel of the stereo one.
TEST(BMAllstages, BlockMonoAndSampleBySampleProcessingAgree)
{
    for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
    {
        SCOPED_TRACE("factor index " + std::to_string(factorIndex));
        const Controls controls{4, 0.9f, 0.6f, 0.7f};
        BMAllstages blockChain, sampleChain, monoChain;
        prepare(blockChain, 48000.0f, factorIndex, controls);
        prepare(sampleChain, 48000.0f, factorIndex, controls);
        prepare(monoChain, 48000.0f, factorIndex, controls);

        std::vector<float> left = noisySine(3000, 2.0f, 1);
        std::vector<float> right = noisySine(3000, 1.5f, 2);
        std::vector<float> expectedLeft(left.size()), expectedRight(right.size());
        for (std::size_t n = 0; n < left.size(); ++n)
        {
            double l = static_cast<double>(left[n]);
            double r = static_cast<double>(right[n]);
            sampleChain.processSampleStereo(l, r);
            expectedLeft[n] = static_cast<float>(l);
            expectedRight[n] = static_cast<float>(r);
        }
        std::vector<float> mono = left;

        std::size_t done = 0;
        for (int length : {1, 511, 512, 1976})
        {
            blockChain.processStereo(left.data() + done, right.data() + done, length);
            monoChain.processMono(mono.data() + done, length);
            done += static_cast<std::size_t>(length);
        }
        ASSERT_EQ(done, left.size());
        EXPECT_TRUE(sameBits(left, expectedLeft));
        EXPECT_TRUE(sameBits(right, expectedRight));
        EXPECT_TRUE(sameBits(mono, expectedLeft));
    }
}

TEST(BMAllstages, VariantsDifferAndAnIndexOutsideTheTableKeepsTheComponents)
{
    const std::vector<float> input = noisySine(4000, 0.5f, 3);
    std::vector<std::vector<float>> outputs;
    for (int variant = 0; variant < BMAllstages::numVariants; ++variant)
    {
        BMAllstages chain;
        prepare(chain, 48000.0f, 0, {variant, 0.5f, 0.5f, 0.5f});
        std::vector<float> samples = input;
        chain.processMono(samples.data(), static_cast<int>(samples.size()));
        for (const auto& other : outputs)
            EXPECT_FALSE(sameBits(samples, other)) << "variant " << variant;
        outputs.push_back(samples);
    }

    for (int outside : {-1, 10})
    {
        BMAllstages chain;
        prepare(chain, 48000.0f, 0, {3, 0.5f, 0.5f, 0.5f});
        chain.setVariant(outside);
        chain.updateStages();
        EXPECT_EQ(chain.getVariant(), outside);
        chain.reinitialise();
        std::vector<float> samples = input;
        chain.processMono(samples.data(), static_cast<int>(samples.size()));
        EXPECT_TRUE(sameBits(samples, outputs[3])) << "index " << outside;
    }
}

TEST(BMAllstages, AFactorRequestWaitsForReinitialiseAndIsLimitedByTheHostRate)
{
    const Controls controls{1, 0.5f, 0.5f, 0.5f};
    BMAllstages requested, untouched;
    prepare(requested, 48000.0f, 0, controls);
    prepare(untouched, 48000.0f, 0, controls);
    requested.setOversamplingFactor(3);

    std::vector<float> a = noisySine(1000, 1.0f, 4);
    std::vector<float> b = a;
    requested.processMono(a.data(), static_cast<int>(a.size()));
    untouched.processMono(b.data(), static_cast<int>(b.size()));
    EXPECT_TRUE(sameBits(a, b));
    EXPECT_EQ(requested.getAppliedIndex(), 0);

    struct Case
    {
        float rate;
        int applied;
    };
    for (const Case& c : {Case{48000.0f, 3}, Case{68099.0f, 3}, Case{68100.0f, 2}, Case{96000.0f, 2},
                          Case{192000.0f, 1}, Case{384000.0f, 0}})
    {
        BMAllstages chain;
        prepare(chain, c.rate, 3, controls);
        EXPECT_EQ(chain.getAppliedIndex(), c.applied) << c.rate;
        EXPECT_EQ(chain.getOversampledRate(), c.rate * static_cast<float>(1 << c.applied)) << c.rate;
    }
}

TEST(BMAllstages, AnAppliedFactorIndexOutsideTheTableLeavesBlocksUnprocessed)
{
    // The model turns a host value far outside 0..1 into such an index.
    for (int outside : {-1, 4})
    {
        SCOPED_TRACE(outside);
        BMAllstages chain;
        prepare(chain, 48000.0f, outside, {2, 0.5f, 0.5f, 0.5f});
        ASSERT_EQ(chain.getAppliedIndex(), outside);

        const std::vector<float> input = noisySine(700, 0.5f, 5);
        std::vector<float> left = input;
        std::vector<float> right = input;
        chain.processStereo(left.data(), right.data(), static_cast<int>(left.size()));
        EXPECT_TRUE(sameBits(left, input) && sameBits(right, input));
        chain.processMono(left.data(), static_cast<int>(left.size()));
        EXPECT_TRUE(sameBits(left, input));

        double l = 0.25;
        double r = -0.5;
        chain.processSampleStereo(l, r);
        EXPECT_EQ(l, 0.25);
        EXPECT_EQ(r, -0.5);

        OversamplingLowpass dryFilters;
        std::vector<float> dry = input;
        float* const channels[2] = {left.data(), right.data()};
        float* const dryChannels[2] = {dry.data(), dry.data()};
        EXPECT_FALSE(
            chain.processWithDryPath<2>(channels, dryChannels, static_cast<int>(left.size()), dryFilters));
        EXPECT_TRUE(sameBits(left, input) && sameBits(right, input) && sameBits(dry, input));
    }
}

// The limiters hold every branch below 4.4; after them only the level stage (a high-pass
// whose output is at most twice its input), the output gain and the down-sampling filter
// act, so no input, however loud, can drive the output past their product.
TEST(BMAllstages, OutputStaysBoundedAndFiniteForAnyFiniteInput)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> loud(-1000.0f, 1000.0f);
    for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
    {
        const double bound = 0.4 * 2.0 * 4.4000001 * downFilterGainBound(48000.0f, factorIndex);
        for (int variant : {0, 5, 9})
        {
            BMAllstages chain;
            prepare(chain, 48000.0f, factorIndex, {variant, 1.0f, 1.0f, 1.0f});
            std::vector<float> left(6000), right(6000);
            for (std::size_t n = 0; n < left.size(); ++n)
            {
                // Bursts of noise between full-scale square waves.
                left[n] = (n / 700) % 2 == 0 ? loud(random) : ((n / 20) % 2 == 0 ? 1000.0f : -1000.0f);
                right[n] = -left[n];
            }
            chain.processStereo(left.data(), right.data(), static_cast<int>(left.size()));
            double peak = 0.0;
            for (std::size_t n = 0; n < left.size(); ++n)
            {
                ASSERT_TRUE(std::isfinite(left[n]) && std::isfinite(right[n]));
                peak = std::max({peak, std::fabs(static_cast<double>(left[n])),
                                 std::fabs(static_cast<double>(right[n]))});
            }
            EXPECT_LE(peak, bound) << "variant " << variant << ", factor index " << factorIndex;
            EXPECT_GT(peak, 0.1);
        }
    }
}

// The stage chain's exact output for a few variants at every factor, stereo and mono. The
// same numbers hold for every form of the stereo lanes (vector types, the class on SSE2 or
// on plain doubles, tests/dsp/CMakeLists.txt), so each form must compute the same bits. Run
// with TSB_PRINT_REFERENCE=1 to print the values.
TEST(BMAllstages, EveryLaneFormGivesTheSameOutputBitForBit)
{
    const std::uint64_t expected[3][4] = {
        {0xcf14c6f4e34030b8ull, 0xd4f554491a63840eull, 0xa5362befd46e92d6ull, 0x79184029214e6f13ull},
        {0x43bd1e629d6b1f5bull, 0x1e3fe39fd9dbe867ull, 0xfb78c61f53169127ull, 0x9e5b324de5c6bbc3ull},
        {0x39b23fc5a2936ab0ull, 0x4144b04f68bcc5c4ull, 0x314c586f80076cf0ull, 0x91aa30cb7195152bull},
    };
    const int variants[3] = {0, 4, 9};
    const bool print = std::getenv("TSB_PRINT_REFERENCE") != nullptr;
    for (int v = 0; v < 3; ++v)
    {
        for (int factorIndex = 0; factorIndex <= 3; ++factorIndex)
        {
            BMAllstages stereo, mono;
            prepare(stereo, 48000.0f, factorIndex, {variants[v], 0.8f, 0.3f, 0.6f});
            prepare(mono, 48000.0f, factorIndex, {variants[v], 0.8f, 0.3f, 0.6f});
            // Quiet and loud passages, so that the limiters' knees and the diode curves'
            // ends and insides are all reached.
            std::vector<float> left = noisySine(3000, 0.05f, 7);
            std::vector<float> right = noisySine(3000, 3.0f, 8);
            for (std::size_t n = 1000; n < 2000; ++n)
                std::swap(left[n], right[n]);
            std::vector<float> single = right;
            stereo.processStereo(left.data(), right.data(), static_cast<int>(left.size()));
            mono.processMono(single.data(), static_cast<int>(single.size()));

            std::uint64_t hash = 14695981039346656037ull;
            for (const std::vector<float>* channel : {&left, &right, &single})
                for (float sample : *channel)
                {
                    std::uint32_t bits;
                    std::memcpy(&bits, &sample, sizeof bits);
                    hash = (hash ^ bits) * 1099511628211ull;
                }
            if (print)
                std::printf("variant %d, factor index %d: 0x%016llxull\n", variants[v], factorIndex,
                            static_cast<unsigned long long>(hash));
            EXPECT_EQ(hash, expected[v][factorIndex])
                << "variant " << variants[v] << ", factor index " << factorIndex;
        }
    }
}
