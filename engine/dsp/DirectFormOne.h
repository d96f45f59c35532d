#pragma once

#include "CompilerHints.h"
#include "StereoSample.h"

#include <array>
#include <cstddef>

template <std::size_t Order>
struct DirectFormOneCoefficients
{
    std::array<double, Order + 1> b{};
    std::array<double, Order> a{};
};

// One channel of a Direct Form I recursion of order 1 or 2 with its history, shared by every
// filter of the bilinear family. The recursion stores (y - 1e-20) + 1e-20 instead of y: the
// round trip through 1e-20 rounds anything below about 7.5e-37 to an exact zero, which keeps
// decaying tails out of the subnormal range without touching the floating-point mode.
//
// Sample is double for one channel, or a vector of lanes (StereoSample) for channels that
// run side by side: the recursion is the same expression either way.
template <std::size_t Order, typename Sample = double>
class DirectFormOne final
{
    static_assert(Order == 1 || Order == 2, "the family has first- and second-order sections only");

public:
    // a[k - 1] holds a_k (a_0 is normalised to 1 and never used); b[k] holds b_k. The same
    // type for every Sample, as one coefficient set drives all lanes.
    using Coefficients = DirectFormOneCoefficients<Order>;

    static constexpr double denormalGuard = 1e-20;

    void clear() noexcept
    {
        pastInputs = {};
        pastOutputs = {};
    }

    // Output and stored value are the same guarded value.
    TSB_FORCE_INLINE Sample processGuarded(const Coefficients& c, Sample input) noexcept
    {
        return processShifted(c, input) + denormalGuard;
    }

    // One lane of a multi-lane section by itself; the other lanes keep their history.
    double processGuardedLane(const Coefficients& c, int lane, double input) noexcept
    {
        DirectFormOne<Order> single;
        for (std::size_t k = 0; k < Order; ++k)
        {
            single.pastInputs[k] = pastInputs[k][lane];
            single.pastOutputs[k] = pastOutputs[k][lane];
        }
        const double output = single.processGuarded(c, input);
        for (std::size_t k = 0; k < Order; ++k)
        {
            pastInputs[k] = withLane(pastInputs[k], lane, single.pastInputs[k]);
            pastOutputs[k] = withLane(pastOutputs[k], lane, single.pastOutputs[k]);
        }
        return output;
    }

    // Outputs y - 1e-20 and stores (y - 1e-20) + 1e-20 for the recursion.
    //
    // The terms are added so that consecutive steps overlap: the numerator, the older output's
    // term and the guard's subtraction first (none of them needs the step before), the newest
    // output's term last. A step then waits on the one before for one product and two
    // additions instead of the whole sum. This re-associates the formula, changing results at
    // rounding level only, and the guard keeps its property: what is stored is either exactly
    // zero or at least about 7.5e-37 in magnitude.
    TSB_FORCE_INLINE Sample processShifted(const Coefficients& c, Sample input) noexcept
    {
        Sample partial = c.b[0] * input;
        for (std::size_t k = 0; k < Order; ++k)
            partial += c.b[k + 1] * pastInputs[k];
        if constexpr (Order == 2)
            partial -= c.a[1] * pastOutputs[1];

        const Sample shifted = (partial - denormalGuard) - c.a[0] * pastOutputs[0];
        for (std::size_t k = Order - 1; k > 0; --k)
        {
            pastInputs[k] = pastInputs[k - 1];
            pastOutputs[k] = pastOutputs[k - 1];
        }
        pastInputs[0] = input;
        pastOutputs[0] = shifted + denormalGuard;
        return shifted;
    }

    // The value the last step stored as y1.
    Sample lastStored() const noexcept { return pastOutputs[0]; }

private:
    template <std::size_t, typename>
    friend class DirectFormOne;

    std::array<Sample, Order> pastInputs{};
    std::array<Sample, Order> pastOutputs{};
};
