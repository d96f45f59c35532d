/*
 * Tests the restart crossfade of SZBase1 and SZBase2. After restart followed by install, the
 * output must be a linear blend. The weight moves from the old filter, which keeps running on its
 * own history, to a fresh filter started from empty history. The blend lasts for a number of
 * samples set by the sample-rate band. Each output is compared with two reference filters run side
 * by side. The suite also checks that a later install without restart switches to a fresh filter
 * at once, and that stereo moves the fade forward at the same pace as mono.
 */
#include "BilinearReference.h"
#include "SZBase1.h"
#include "SZBase2.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <vector>

using reference::Prototype;

namespace
{

// Evaluates to 1 only for SZBase1 itself, and to 2 for anything else.
template <typename Filter>
constexpr int orderOf = std::is_same_v<Filter, SZBase1> ? 1 : 2;

template <int Order>
Prototype lowPass(double corner)
{
    // tau sets the corner frequency. The numerator is 1 with no higher terms, so the gain at DC is
    // 1 for both orders.
    const double tau = 1.0 / (2.0 * reference::pi * corner);
    if constexpr (Order == 1)
        return {{1.0, tau}, {1.0, 0.0}};
    else
        return {{1.0, 1.4 * tau, tau * tau}, {1.0, 0.0, 0.0}};
}

void install(SZBase& filter, const Prototype& p)
{
    filter.setAnalogCoefficients(p.den.data(), p.num.data());
}

template <typename Filter>
class CrossfadingFilter : public ::testing::Test
{
};

using CrossfadingFilters = ::testing::Types<SZBase1, SZBase2>;
TYPED_TEST_SUITE(CrossfadingFilter, CrossfadingFilters);

} // namespace

TYPED_TEST(CrossfadingFilter, RestartFadesFromTheRunningOldFilterToAFreshNewOne)
{
    constexpr int order = orderOf<TypeParam>;
    struct Case
    {
        std::optional<float> rate;
        int length;
    };
    // These cases cover the rate bands. With no rate set, SZBase1 fades over 64 samples and
    // SZBase2 over 128. Once a rate is set, both use the same lengths: 64 below 34050 Hz, 128 from
    // 34050 up to just below 68000, 256 at 68000 and 512 at 136000. The cases on either side of
    // each boundary pin down exactly where the length changes.
    const std::vector<Case> cases = {
        {std::nullopt, order == 1 ? 64 : 128},
        {32000.0f, 64},
        {34049.9f, 64},
        {34050.0f, 128},
        {67999.0f, 128},
        {68000.0f, 256},
        {136000.0f, 512},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rate ? *c.rate : 0.0f);
        // The references run at 44.1 kHz when the filter is left at its default rate.
        const double rate = static_cast<double>(c.rate.value_or(44100.0f));
        const Prototype before = lowPass<order>(1000.0), after = lowPass<order>(6000.0);
        const auto input = reference::testSignal(static_cast<size_t>(3 * c.length));
        // The change happens more than one fade length after the first install, so any fade that
        // the first install started is over by then.
        const size_t changeAt = static_cast<size_t>(c.length) + 17;

        TypeParam filter;
        if (c.rate)
            filter.setSampleRate(*c.rate);
        install(filter, before);
        // old runs through the whole input, so at the change it holds the same history as the
        // filter's old branch.
        reference::DirectForm old(reference::bilinear(before, rate));
        reference::DirectForm fresh(reference::bilinear(after, rate));

        for (size_t n = 0; n < input.size(); ++n)
        {
            if (n == changeAt)
            {
                // restart comes before install. It is what makes the next install crossfade
                // instead of switching at once.
                filter.restart();
                install(filter, after);
            }
            double v = input[n];
            filter.processMono(v);
            const double oldOutput = old.process(input[n]);
            if (n < changeAt)
            {
                ASSERT_NEAR(v, oldOutput, 1e-12) << n;
                continue;
            }
            const double freshOutput = fresh.process(input[n]);
            // t runs from 0 at the change. For example, with a length of 64, sample changeAt + 16
            // gives t = 0.25, so the output is 0.75 of old plus 0.25 of fresh.
            const double t = static_cast<double>(n - changeAt) / c.length;
            // From t = 1 on, the old filter drops out completely.
            const double expected = t < 1.0 ? (1.0 - t) * oldOutput + t * freshOutput : freshOutput;
            ASSERT_NEAR(v, expected, 1e-12) << n;
        }
    }
}

TYPED_TEST(CrossfadingFilter, WithoutRestartAChangeAfterTheFadeSwitchesToAFreshFilterAtOnce)
{
    constexpr int order = orderOf<TypeParam>;
    const Prototype before = lowPass<order>(1000.0), after = lowPass<order>(6000.0);
    const auto input = reference::testSignal(600);
    const size_t changeAt = 300; // beyond the first fade of 128 samples at 44.1 kHz

    TypeParam filter;
    filter.setSampleRate(44100.0f);
    install(filter, before);
    // The filter is compared with a single reference, so there is no blend at any point.
    reference::DirectForm expected(reference::bilinear(before, 44100.0));

    for (size_t n = 0; n < input.size(); ++n)
    {
        if (n == changeAt)
        {
            install(filter, after);
            // The reference is built anew rather than given new coefficients. This means the
            // filter must also start the new prototype from an empty history.
            expected = reference::DirectForm(reference::bilinear(after, 44100.0));
        }
        double v = input[n];
        filter.processMono(v);
        ASSERT_NEAR(v, expected.process(input[n]), 1e-12) << n;
    }
}

TYPED_TEST(CrossfadingFilter, StereoAdvancesTheFadeOncePerSamplePair)
{
    constexpr int order = orderOf<TypeParam>;
    const Prototype before = lowPass<order>(1000.0), after = lowPass<order>(6000.0);
    const auto input = reference::testSignal(400);

    TypeParam stereo, mono;
    // Both filters get the same two installs with a restart between them, so both start the same
    // fade.
    for (SZBase* f : {static_cast<SZBase*>(&stereo), static_cast<SZBase*>(&mono)})
    {
        install(*f, before);
        f->restart();
        install(*f, after);
    }
    for (size_t n = 0; n < input.size(); ++n)
    {
        double l = input[n], r = input[n], m = input[n];
        stereo.processStereo(l, r);
        mono.processMono(m);
        // Both channels must match mono exactly. If the fade advanced once per channel, the stereo
        // filter would run through it twice as fast.
        ASSERT_EQ(l, m) << n;
        ASSERT_EQ(r, m) << n;
    }
}
