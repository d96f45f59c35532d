#pragma once

#include <array>
#include <cstddef>

// One channel of a Direct Form I recursion of order 1 or 2 with its history, shared by every
// filter of the bilinear family. The recursion stores (y - 1e-20) + 1e-20 instead of y: the
// round trip through 1e-20 rounds anything below about 7.5e-37 to an exact zero, which keeps
// decaying tails out of the subnormal range without touching the floating-point mode.
template <std::size_t Order>
class DirectFormOne final
{
    static_assert(Order == 1 || Order == 2, "the family has first- and second-order sections only");

public:
    // a[k - 1] holds a_k (a_0 is normalised to 1 and never used); b[k] holds b_k.
    struct Coefficients
    {
        std::array<double, Order + 1> b{};
        std::array<double, Order> a{};
    };

    static constexpr double denormalGuard = 1e-20;

    void clear() noexcept
    {
        pastInputs = {};
        pastOutputs = {};
    }

    // Output and stored value are the same guarded value.
    double processGuarded(const Coefficients& c, double input) noexcept
    {
        return processShifted(c, input) + denormalGuard;
    }

    // Outputs y - 1e-20 and stores (y - 1e-20) + 1e-20 for the recursion.
    double processShifted(const Coefficients& c, double input) noexcept
    {
        double y = c.b[0] * input;
        for (std::size_t k = 0; k < Order; ++k)
            y += c.b[k + 1] * pastInputs[k];
        for (std::size_t k = 0; k < Order; ++k)
            y -= c.a[k] * pastOutputs[k];

        const double shifted = y - denormalGuard;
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
    double lastStored() const noexcept { return pastOutputs[0]; }

private:
    std::array<double, Order> pastInputs{};
    std::array<double, Order> pastOutputs{};
};
