#pragma once

#include "DirectFormOne.h"
#include "ModuleBase.h"

#include <array>
#include <cmath>
#include <cstddef>

// An analog prototype H(s) = (num0 + num1 s + num2 s^2) / (den0 + den1 s + den2 s^2) run as a
// digital filter through the bilinear transform s = 2 fs (1 - z^-1) / (1 + z^-1), without
// prewarping. The concrete filters differ in order and in how they move to new coefficients.
class SZBase : public ModuleBase
{
public:
    // Only the crossfading filters use it; the others ignore it.
    virtual void restart() = 0;

    // den[0..N] and num[0..N] are the coefficients of s^0 .. s^N, N being the filter's order.
    virtual void setAnalogCoefficients(const double* den, const double* num) = 0;

    // Coefficient of z^-k of the transformed polynomial analog[0..order], before normalising.
    static double bilinearCoefficient(const double* analog, int order, int k, double sampleRate);

    static double factorial(int n);

protected:
    // Transforms and normalises by A0. A prototype that cannot be normalised (A0 of zero, or
    // anything not finite) would leave NaN in the coefficients and, through the recursion and
    // the ramps, in the filter for good; it is refused and `out` keeps its value.
    template <std::size_t Order>
    static bool transform(const double* den, const double* num, float rate,
                          typename DirectFormOne<Order>::Coefficients& out)
    {
        const double fs = static_cast<double>(rate);
        std::array<double, Order + 1> denominator{};
        std::array<double, Order + 1> numerator{};
        for (std::size_t k = 0; k <= Order; ++k)
        {
            denominator[k] = bilinearCoefficient(den, static_cast<int>(Order), static_cast<int>(k), fs);
            numerator[k] = bilinearCoefficient(num, static_cast<int>(Order), static_cast<int>(k), fs);
        }

        const double a0 = denominator[0];
        typename DirectFormOne<Order>::Coefficients result;
        bool finite = a0 != 0.0 && std::isfinite(a0);
        for (std::size_t k = 0; k <= Order; ++k)
        {
            result.b[k] = numerator[k] / a0;
            finite = finite && std::isfinite(result.b[k]);
        }
        for (std::size_t k = 1; k <= Order; ++k)
        {
            result.a[k - 1] = denominator[k] / a0;
            finite = finite && std::isfinite(result.a[k - 1]);
        }

        if (!finite)
            return false;
        out = result;
        return true;
    }
};
