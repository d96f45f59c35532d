#include "SZBase.h"

#include <algorithm>
#include <cmath>

double SZBase::bilinearCoefficient(const double* analog, int order, int k, double sampleRate)
{
    // s^i turns into K^i (1 - z^-1)^i (1 + z^-1)^(N - i) once the whole fraction is multiplied
    // by (1 + z^-1)^N; the inner sum is the z^-k coefficient of that product of binomials.
    const double twiceRate = 2.0 * sampleRate;
    double sum = 0.0;
    for (int i = 0; i <= order; ++i)
    {
        double binomials = 0.0;
        for (int j = std::max(0, i + k - order); j <= std::min(i, k); ++j)
        {
            const double sign = (j % 2 == 0) ? 1.0 : -1.0;
            binomials += sign * factorial(i) * factorial(order - i) /
                         (factorial(i - j) * factorial(j) * factorial(k - j) * factorial(order - i - k + j));
        }
        sum += analog[i] * std::pow(twiceRate, i) * binomials;
    }
    return sum;
}

double SZBase::factorial(int n)
{
    return n <= 0 ? 1.0 : static_cast<double>(n) * factorial(n - 1);
}
