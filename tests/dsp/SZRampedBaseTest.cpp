/*
 * Tests the coefficient ramp of SZBase1x and SZBase2x. When one prototype follows another, the
 * coefficients move linearly to the new prototype's values. This happens over a length set by the
 * rate band, with one step before each sample. RampProbe reads the b0 in use at a chosen sample.
 * Each probe builds a new filter and replays the installs, so reading never disturbs the ramp
 * being measured. The tests pin down the ramp's length and its end points, show that the first
 * prototype applies at once, and show that a change in mid-ramp starts a full ramp from the values
 * reached.
 */
#include "BilinearReference.h"
#include "SZBase1x.h"
#include "SZBase2x.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

using reference::Prototype;

namespace
{

// Evaluates to 1 for SZBase1x and its subclasses, and to 2 otherwise.
template <typename Filter>
constexpr int orderOf = std::is_base_of_v<SZBase1x, Filter> ? 1 : 2;

// A high-pass whose through-gain (the b0 coefficient) is `gain` times that of the unit one.
template <int Order>
Prototype highPass(double gain)
{
    // The denominator does not depend on gain, and the numerator has only its top term. So from
    // highPass(1) to highPass(0.25), only the numerator coefficients change, and b0 scales by
    // exactly the gain.
    const double tau = 1e-4;
    if constexpr (Order == 1)
        return {{1.0, tau}, {0.0, gain * tau}};
    else
        return {{1.0, 2.0 * tau, tau * tau}, {0.0, 0.0, gain * tau * tau}};
}

double throughGain(const Prototype& p, double rate)
{
    // The b0 that the reference bilinear transform gives for this prototype at this rate.
    return reference::bilinear(p, rate).b[0];
}

void install(SZBase& filter, const Prototype& p)
{
    filter.setAnalogCoefficients(p.den.data(), p.num.data());
}

// With an empty history the response to a unit sample is b0, so feeding zeros and then one
// sample reads the coefficient in use at that step. The ramp advances before each step.
template <typename Filter>
class RampProbe
{
public:
    // Leaving rate empty keeps the filter at its default sample rate.
    explicit RampProbe(std::optional<float> rate, bool inStereo = false) : stereo(inStereo)
    {
        if (rate)
            filter.setSampleRate(*rate);
    }

    void install(const Prototype& p) { ::install(filter, p); }

    // Feeds zeros, which moves the ramp forward while the history stays empty.
    void advance(int steps)
    {
        for (int i = 0; i < steps; ++i)
            step(0.0);
    }

    // On an empty history, a unit sample comes out as the b0 used at this step.
    double read() { return step(1.0); }

private:
    double step(double v)
    {
        if (!stereo)
        {
            filter.processMono(v);
            return v;
        }
        // Stereo feeds the same value to both channels.
        double r = v;
        filter.processStereo(v, r);
        // The two channels must agree, so the ramp must take one step per sample pair.
        EXPECT_EQ(v, r);
        return v;
    }

    Filter filter;
    bool stereo;
};

template <typename Filter>
class RampedFilter : public ::testing::Test
{
};

using RampedFilters = ::testing::Types<SZBase1x, SZBase2x>;
TYPED_TEST_SUITE(RampedFilter, RampedFilters);

} // namespace

TYPED_TEST(RampedFilter, ReachesANewPrototypeAfterExactlyTheRampLengthOfItsRateBand)
{
    constexpr int order = orderOf<TypeParam>;
    struct Case
    {
        std::optional<float> rate;
        int length;
    };
    // With no rate set, the ramp is 2048 samples, the same as at 44.1 kHz. The bands are 1024
    // below 34050 Hz, 2048 up to 67999, 4096 up to 135999 and 8192 from 136000.
    const std::vector<Case> cases = {
        {std::nullopt, 2048}, {32000.0f, 1024}, {34049.9f, 1024},  {34050.0f, 2048},  {44100.0f, 2048},
        {67999.0f, 2048},     {68000.0f, 4096}, {135999.0f, 4096}, {136000.0f, 8192}, {352800.0f, 8192},
    };

    for (const bool stereo : {false, true})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << (c.rate ? *c.rate : 0.0f) << " Hz, stereo " << stereo);
            const double rate = static_cast<double>(c.rate.value_or(44100.0f));
            const double from = throughGain(highPass<order>(1.0), rate);
            const double to = throughGain(highPass<order>(0.25), rate);
            // For example, at 2048 samples b0 goes from b to 0.25 b, so each step is -0.75 b /
            // 2048.
            const double stepSize = (to - from) / c.length;

            // probeAt(n): coefficient in use at the n-th sample after the change.
            auto probeAt = [&](int n)
            {
                // A fresh probe for each n, so every reading starts from the same two installs.
                RampProbe<TypeParam> probe(c.rate, stereo);
                probe.install(highPass<order>(1.0));
                // The first install applies at once. The second starts the ramp being measured.
                probe.install(highPass<order>(0.25));
                // After n - 1 zeros, the read falls on the n-th sample after the change.
                // probeAt(1) is already one step along because the ramp advances before each step.
                probe.advance(n - 1);
                return probe.read();
            };

            EXPECT_NEAR(probeAt(1), from + stepSize, 1e-12) << "the ramp starts on the first sample";
            EXPECT_NEAR(probeAt(c.length - 1), to - stepSize, 1e-12) << "one step short";
            EXPECT_NEAR(probeAt(c.length), to, 1e-12);
            // 100 samples past the end, b0 must still equal the target, so the ramp does not
            // overshoot.
            EXPECT_NEAR(probeAt(c.length + 100), to, 1e-12) << "the ramp stops at its end";
        }
    }
}

TYPED_TEST(RampedFilter, FirstPrototypeAppliesAtOnce)
{
    constexpr int order = orderOf<TypeParam>;
    RampProbe<TypeParam> probe(44100.0f);
    probe.install(highPass<order>(0.5));
    // Read on the very first sample, b0 must already be the prototype's full value.
    EXPECT_NEAR(probe.read(), throughGain(highPass<order>(0.5), 44100.0), 1e-15);
}

TYPED_TEST(RampedFilter, ChangeDuringARampStartsAFullRampFromTheCoefficientsReached)
{
    constexpr int order = orderOf<TypeParam>;
    const double rate = 44100.0;
    const int length = 2048;
    const int reached = 700;
    const double a = throughGain(highPass<order>(1.0), rate);
    const double b = throughGain(highPass<order>(0.25), rate);
    const double c = throughGain(highPass<order>(0.6), rate);
    // After 700 of 2048 steps, about 34% of the way from a to b.
    const double midway = a + reached * (b - a) / length;

    auto probeAt = [&](int n)
    {
        RampProbe<TypeParam> probe(static_cast<float>(rate));
        probe.install(highPass<order>(1.0));
        probe.install(highPass<order>(0.25));
        probe.advance(reached);
        // This install comes in mid-ramp. The new ramp must start from midway, not from a or b.
        probe.install(highPass<order>(0.6));
        probe.advance(n - 1);
        return probe.read();
    };

    // The first step of the new ramp is a full 1/2048 of the remaining distance, c - midway.
    EXPECT_NEAR(probeAt(1), midway + (c - midway) / length, 1e-12);
    EXPECT_NEAR(probeAt(length - 1), c - (c - midway) / length, 1e-12);
    EXPECT_NEAR(probeAt(length), c, 1e-12);
}
