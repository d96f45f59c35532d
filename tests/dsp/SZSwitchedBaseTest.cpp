/*
 * Tests SZBase1s and SZBase2s. A new prototype installed while the filter runs must take effect on
 * the very next sample and keep the existing history, with no ramp and no fade. The helper runs
 * each filter against a reference DirectForm that swaps its coefficients at the same sample.
 */
#include "BilinearReference.h"
#include "SZBase1s.h"
#include "SZBase2s.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using reference::Prototype;

namespace
{

void install(SZBase& filter, const Prototype& p)
{
    filter.setAnalogCoefficients(p.den.data(), p.num.data());
}

// Runs `filter` and the reference side by side, switching both to `second` at sample
// `switchAt`, with the reference keeping its history across the switch.
void expectSwitchKeepsHistory(SZBase& filter, const Prototype& first, const Prototype& second, float rate)
{
    // The rate is set before the first install, so both prototypes are turned into coefficients at
    // this rate.
    filter.setSampleRate(rate);
    install(filter, first);
    reference::DirectForm expected(reference::bilinear(first, static_cast<double>(rate)));

    const auto input = reference::testSignal(400);
    // The switch comes at sample 150, after the first filter has built up a nonzero history.
    const size_t switchAt = 150;
    for (size_t n = 0; n < input.size(); ++n)
    {
        if (n == switchAt)
        {
            install(filter, second);
            // setCoefficients keeps the reference's stored history. Only the coefficients change
            // at this sample.
            expected.setCoefficients(reference::bilinear(second, static_cast<double>(rate)));
        }
        double v = input[n];
        filter.processMono(v);
        ASSERT_NEAR(v, expected.process(input[n]), 1e-12) << n;
    }
}

} // namespace

TEST(SZSwitchedBase, NewCoefficientsApplyAtOnceOnTheRunningHistory)
{
    const double tau = 1.0 / (2.0 * reference::pi * 300.0);
    SZBase1s first;
    // The two prototypes differ in both of their coefficient lists, so the switch changes every
    // coefficient at once.
    expectSwitchKeepsHistory(first, {{1.0, tau}, {0.0, tau}}, {{1.0, tau / 8.0}, {1.0, 0.0}}, 48000.0f);

    const double w = 2.0 * reference::pi * 1500.0;
    SZBase2s second;
    // The second-order case runs at 96 kHz, showing that the behaviour holds at a rate other than
    // 48 kHz too.
    expectSwitchKeepsHistory(second, {{1.0, 1.0 / (2.0 * w), 1.0 / (w * w)}, {1.0, 0.0, 0.0}},
                             {{1.0, 1.0 / (0.7 * w), 1.0 / (w * w)}, {0.0, 1.0 / (0.7 * w), 0.0}}, 96000.0f);
}
