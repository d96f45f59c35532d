/*
 * Checks SZBase's static helpers against hand-computed values, then runs one set of typed tests
 * over all six bilinear filter classes. Each typed test builds a filter, gives it an analog
 * prototype through install and compares the output with the helpers from BilinearReference.h.
 * Those comparisons cover frequency response, silence before the first prototype and after
 * prepare, stereo against mono, refusal of an all-zero denominator, and the flushing of tiny
 * outputs in the four guarded classes. The filter order, 1 or 2, is taken from the class's base
 * and decides which prototype the test uses.
 */
#include "SZBase.h"
#include "BilinearReference.h"
#include "SZBase1.h"
#include "SZBase1s.h"
#include "SZBase1x.h"
#include "SZBase2.h"
#include "SZBase2s.h"
#include "SZBase2x.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

using reference::Prototype;

TEST(SZBase, FactorialsAreExact)
{
    // The factorials 0! to 7!. EXPECT_EQ compares exactly, so each value must come out as an exact
    // whole number with no rounding.
    const std::array<double, 8> expected = {1, 1, 2, 6, 24, 120, 720, 5040};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(SZBase::factorial(n), expected[static_cast<size_t>(n)]) << n;
}

TEST(SZBase, TransformedCoefficientsAreTheBinomialExpansion)
{
    // Multiplying H(s) through by (1 + z^-1)^N turns s^i into K^i (1 - z^-1)^i (1 + z^-1)^(N-i).
    struct Case
    {
        int order;
        std::vector<std::vector<double>> expansionOfPower; // [i][k]
    };
    // Row i, column k holds the z^-k coefficient of (1 - z^-1)^i (1 + z^-1)^(N-i). For example, at
    // order 2 with i = 1, (1 - z^-1)(1 + z^-1) = 1 - z^-2, which gives {1, 0, -1}.
    const std::vector<Case> cases = {
        {1, {{1, 1}, {1, -1}}},
        {2, {{1, 2, 1}, {1, 0, -1}, {1, -2, 1}}},
        {3, {{1, 3, 3, 1}, {1, 1, -1, -1}, {1, -1, -1, 1}, {1, -3, 3, -1}}},
    };
    const double rate = 48000.0;
    // The bilinear constant K = 2 * rate, which is 96000 at 48 kHz.
    const double k = 2.0 * rate;
    // Analog coefficients for s^0 to s^3. They are sized so that each term times K^i is moderate:
    // 2.5e-4 * 96000 = 24, 7e-9 * K^2 is about 64.5 and 1.5e-13 * K^3 is about 132.7. No single
    // power then swamps the others in the check.
    const std::array<double, 4> analog = {3.0, 2.5e-4, 7.0e-9, 1.5e-13};

    for (const auto& c : cases)
    {
        for (int z = 0; z <= c.order; ++z)
        {
            double expected = 0.0;
            // The expected z^-z coefficient is the sum over i of a_i * K^i times the binomial
            // entry for that power.
            for (int i = 0; i <= c.order; ++i)
                expected += analog[static_cast<size_t>(i)] * std::pow(k, i) *
                            c.expansionOfPower[static_cast<size_t>(i)][static_cast<size_t>(z)];
            // The tolerance is 1e-12 relative plus 1e-12 absolute, so the bound stays above zero
            // even when the expected value is close to zero.
            EXPECT_NEAR(SZBase::bilinearCoefficient(analog.data(), c.order, z, rate), expected,
                        1e-12 * std::abs(expected) + 1e-12)
                << "order " << c.order << ", z^-" << z;
        }
    }
}

namespace
{

// Evaluates to 1 when the class is, or derives from, SZBase1, SZBase1x or SZBase1s, and to 2
// otherwise. It picks the specialisation of the prototype helpers below.
template <typename Filter>
constexpr int orderOf = std::is_base_of_v<SZBase1, Filter> || std::is_base_of_v<SZBase1x, Filter> ||
                                std::is_base_of_v<SZBase1s, Filter>
                            ? 1
                            : 2;

// Only declared here. Calling it for an order other than 1 or 2 fails to link.
template <int Order>
Prototype shapedPrototype();

// A shelf: gain 0.5 at DC rising to 2 above 800 Hz.
template <>
Prototype shapedPrototype<1>()
{
    // tau = 1 / (2 * pi * 800), about 1.99e-4 s. This places the shelf's turnover frequency at 800
    // Hz.
    const double tau = 1.0 / (2.0 * reference::pi * 800.0);
    return {{1.0, tau}, {0.5, 2.0 * tau}};
}

// A resonance at 2 kHz with Q = 3 and a numerator that keeps every term.
template <>
Prototype shapedPrototype<2>()
{
    const double w0 = 2.0 * reference::pi * 2000.0;
    return {{1.0, 1.0 / (3.0 * w0), 1.0 / (w0 * w0)}, {1.0, 0.3 / w0, 0.5 / (w0 * w0)}};
}

// Unity gain with a pole, so a sample passes unchanged through the first step.
template <int Order>
Prototype passThroughPrototype()
{
    // Numerator and denominator are identical, so the transfer function is exactly 1. Any change
    // in the first output then comes only from the filter's own rounding guard.
    if constexpr (Order == 1)
        return {{1.0, 1e-3}, {1.0, 1e-3}};
    else
        return {{1.0, 1e-3, 1e-7}, {1.0, 1e-3, 1e-7}};
}

// Passes the denominator first and the numerator second, which is the argument order
// setAnalogCoefficients takes.
void install(SZBase& filter, const Prototype& p)
{
    filter.setAnalogCoefficients(p.den.data(), p.num.data());
}

template <typename Filter>
class EveryBilinearFilter : public ::testing::Test
{
};

using AllFilters = ::testing::Types<SZBase1, SZBase2, SZBase1x, SZBase2x, SZBase1s, SZBase2s>;
// Each TYPED_TEST in this suite runs once for every class in AllFilters.
TYPED_TEST_SUITE(EveryBilinearFilter, AllFilters);

template <typename Filter>
class GuardedBilinearFilter : public ::testing::Test
{
};

// The crossfading filters output y - 1e-20 rather than the guarded value, so only the
// recursion of those two is flushed.
using GuardedFilters = ::testing::Types<SZBase1x, SZBase2x, SZBase1s, SZBase2s>;
TYPED_TEST_SUITE(GuardedBilinearFilter, GuardedFilters);

} // namespace

TYPED_TEST(EveryBilinearFilter, FrequencyResponseMatchesThePrototypeAtTheMappedFrequency)
{
    // The shelf or the resonance, chosen by the class's order.
    const Prototype prototype = shapedPrototype<orderOf<TypeParam>>();
    for (const double rate : {44100.0, 352800.0})
    {
        TypeParam filter;
        // The rate is set before install, so the coefficients are computed for that rate. The two
        // rates are 44.1 kHz and eight times that.
        filter.setSampleRate(static_cast<float>(rate));
        install(filter, prototype);
        // 1 << 14 = 16384 samples, long enough for both prototypes to decay before the response is
        // measured from it.
        const auto impulse = reference::impulseResponse(filter, 1 << 14);

        // 21 kHz still lies below the 22.05 kHz Nyquist limit of the lower rate.
        for (const double frequency : {50.0, 700.0, 2000.0, 5000.0, 15000.0, 21000.0})
        {
            const auto expected = reference::analogResponse(prototype, frequency, rate);
            const auto measured = reference::measuredResponse(impulse, frequency, rate);
            // The distance in the complex plane must stay within 1e-9 of the expected magnitude,
            // so the check covers phase as well as gain.
            EXPECT_NEAR(std::abs(measured - expected), 0.0, 1e-9 * std::abs(expected))
                << rate << " Hz rate, " << frequency << " Hz";
        }
    }
}

// With no prototype installed, and again just after prepare, every output must stay below 1e-19 in
// magnitude.
TYPED_TEST(EveryBilinearFilter, IsSilentUntilTheFirstPrototypeAndAfterPrepare)
{
    TypeParam filter;
    const auto input = reference::testSignal(300);
    for (const double v : reference::runMono(filter, input))
        EXPECT_LT(std::abs(v), 1e-19);

    const Prototype prototype = shapedPrototype<orderOf<TypeParam>>();
    install(filter, prototype);
    const auto running = reference::runMono(filter, input);
    // The output rising above 1e-3 shows that the prototype took effect at once rather than
    // waiting for a ramp or a fade.
    EXPECT_GT(std::abs(running.back()), 1e-3);

    filter.prepare();
    // A copy is run instead of filter, so filter stays in its just-prepared state for the install
    // check that follows.
    TypeParam untouched = filter;
    for (const double v : reference::runMono(untouched, input))
        EXPECT_LT(std::abs(v), 1e-19);

    // After prepare the next prototype applies at once again, from an empty history.
    install(filter, prototype);
    // The reference uses 44.1 kHz because this test never calls setSampleRate.
    reference::DirectForm expected(reference::bilinear(prototype, 44100.0));
    const auto restarted = reference::runMono(filter, input);
    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_NEAR(restarted[n], expected.process(input[n]), 1e-12) << n;
}

TYPED_TEST(EveryBilinearFilter, StereoChannelsKeepSeparateHistoriesAndMonoUsesTheLeft)
{
    const Prototype prototype = shapedPrototype<orderOf<TypeParam>>();
    TypeParam stereo, monoLeft, monoRight;
    for (SZBase* f :
         {static_cast<SZBase*>(&stereo), static_cast<SZBase*>(&monoLeft), static_cast<SZBase*>(&monoRight)})
        install(*f, prototype);

    const auto signal = reference::testSignal(200);
    for (size_t n = 0; n < signal.size(); ++n)
    {
        // The right channel gets a unit impulse and the left gets the test signal. A history
        // shared between the channels would therefore show up as a mismatch.
        double l = signal[n], r = n == 0 ? 1.0 : 0.0;
        double expectedLeft = l, expectedRight = r;
        stereo.processStereo(l, r);
        monoLeft.processMono(expectedLeft);
        monoRight.processMono(expectedRight);
        // The match must be exact, so processStereo has to do the same arithmetic per channel as
        // processMono does.
        ASSERT_EQ(l, expectedLeft) << n;
        ASSERT_EQ(r, expectedRight) << n;
    }
}

TYPED_TEST(EveryBilinearFilter, RefusesAPrototypeThatCannotBeNormalised)
{
    // den = 0 everywhere gives A0 = 0; installing it would fill the filter with NaN for good.
    TypeParam filter;
    const Prototype prototype = shapedPrototype<orderOf<TypeParam>>();
    install(filter, prototype);
    // Three zeros cover the longest denominator any of the filters reads, the second-order one.
    const std::vector<double> zeros(3, 0.0);
    filter.setAnalogCoefficients(zeros.data(), prototype.num.data());

    // The output must still follow the first prototype, so the refused call has to leave the
    // coefficients and the history untouched.
    reference::DirectForm expected(reference::bilinear(prototype, 44100.0));
    const auto input = reference::testSignal(400);
    const auto output = reference::runMono(filter, input);
    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_NEAR(output[n], expected.process(input[n]), 1e-12) << n;
}

TYPED_TEST(GuardedBilinearFilter, TinyOutputsAreFlushedToExactZero)
{
    // Doubles near 1e-20 are spaced 2^-119 (about 1.5e-36) apart.
    const double spacing = std::ldexp(1.0, -119);
    struct Case
    {
        double input;
        bool flushed;
    };
    // With spacing 2^-119, which is about 1.5e-36, half a spacing is about 7.5e-37. Both 1e-37 and
    // -7.0e-37 lie below that and must come out as zero. 3.3e-36 is about 2.2 spacings and
    // -2.0e-35 is about 13.3, so both must survive.
    for (const Case c :
         {Case{1e-37, true}, Case{-7.0e-37, true}, Case{3.3e-36, false}, Case{-2.0e-35, false}})
    {
        TypeParam filter;
        // A fresh filter for each case, with the pass-through prototype, so the first output is
        // the input changed only by the flush.
        install(filter, passThroughPrototype<orderOf<TypeParam>>());
        double v = c.input;
        filter.processMono(v);
        if (c.flushed)
        {
            EXPECT_EQ(v, 0.0) << c.input;
        }
        else
        {
            EXPECT_NE(v, 0.0) << c.input;
            // The output must be a whole multiple of 2^-119, meaning it lies on the grid of
            // doubles near 1e-20. For example, 3.3e-36 lands on 2 spacings.
            EXPECT_EQ(std::fmod(v, spacing), 0.0) << c.input;
            // The output must also lie within half a spacing of the input, so it is rounded to the
            // nearest grid point rather than truncated.
            EXPECT_LE(std::abs(v - c.input), spacing / 2) << c.input;
        }
    }
}
