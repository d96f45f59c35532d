#pragma once

// Independent reference for the bilinear filters and the stages built on them: closed-form
// transforms of first- and second-order prototypes, a plain Direct Form I, the analog response
// at the bilinear-mapped frequency, and the response measured from an impulse response.

#include "ModuleBase.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

namespace reference
{

constexpr double pi = 3.14159265358979323846;

// Coefficients of s^0 .. s^N.
struct Prototype
{
    std::vector<double> den;
    std::vector<double> num;

    int order() const { return static_cast<int>(den.size()) - 1; }
};

// Digital coefficients of z^0 .. z^-N, normalised so that a[0] = 1.
struct Digital
{
    std::vector<double> b;
    std::vector<double> a;
};

inline std::vector<double> transformPolynomial(const std::vector<double>& c, double sampleRate)
{
    const double k = 2.0 * sampleRate;
    if (c.size() == 2)
        return {c[0] + c[1] * k, c[0] - c[1] * k};
    return {c[0] + c[1] * k + c[2] * k * k, 2.0 * c[0] - 2.0 * c[2] * k * k, c[0] - c[1] * k + c[2] * k * k};
}

inline Digital bilinear(const Prototype& p, double sampleRate)
{
    Digital d{transformPolynomial(p.num, sampleRate), transformPolynomial(p.den, sampleRate)};
    const double a0 = d.a[0];
    for (auto& v : d.b)
        v /= a0;
    for (auto& v : d.a)
        v /= a0;
    return d;
}

// The point s = j Omega of the analog plane that the bilinear transform (no prewarping) maps
// onto the digital frequency f: Omega = 2 fs tan(pi f / fs).
inline std::complex<double> mappedS(double frequency, double sampleRate)
{
    return {0.0, 2.0 * sampleRate * std::tan(pi * frequency / sampleRate)};
}

// H(s) at the analog frequency that the bilinear transform (no prewarping) maps onto the
// digital frequency f: Omega = 2 fs tan(pi f / fs).
inline std::complex<double> analogResponse(const Prototype& p, double frequency, double sampleRate)
{
    const std::complex<double> s = mappedS(frequency, sampleRate);
    std::complex<double> num = 0.0, den = 0.0, power = 1.0;
    for (std::size_t i = 0; i < p.den.size(); ++i)
    {
        num += p.num[i] * power;
        den += p.den[i] * power;
        power *= s;
    }
    return num / den;
}

// DTFT of a (decayed) impulse response at frequency f.
inline std::complex<double> measuredResponse(const std::vector<double>& impulse, double frequency,
                                             double sampleRate)
{
    std::complex<double> sum = 0.0;
    const double w = 2.0 * pi * frequency / sampleRate;
    for (std::size_t n = 0; n < impulse.size(); ++n)
        sum += impulse[n] * std::polar(1.0, -w * static_cast<double>(n));
    return sum;
}

// Plain Direct Form I whose coefficients can be swapped without touching the history.
class DirectForm
{
public:
    explicit DirectForm(Digital coefficients)
        : c(std::move(coefficients)), x(c.b.size(), 0.0), y(c.b.size(), 0.0)
    {
    }

    void setCoefficients(Digital coefficients) { c = std::move(coefficients); }

    double process(double input)
    {
        double out = c.b[0] * input;
        for (std::size_t k = 1; k < c.b.size(); ++k)
            out += c.b[k] * x[k - 1] - c.a[k] * y[k - 1];
        for (std::size_t k = x.size() - 1; k > 0; --k)
        {
            x[k] = x[k - 1];
            y[k] = y[k - 1];
        }
        x[0] = input;
        y[0] = out;
        return out;
    }

private:
    Digital c;
    std::vector<double> x, y;
};

inline std::vector<double> runMono(ModuleBase& module, const std::vector<double>& input)
{
    std::vector<double> out(input);
    for (auto& v : out)
        module.processMono(v);
    return out;
}

inline std::vector<double> impulseResponse(ModuleBase& module, std::size_t length)
{
    std::vector<double> impulse{1.0};
    impulse.resize(length, 0.0);
    return runMono(module, impulse);
}

// The digital response of a module at each frequency, measured from one impulse response of
// `length` samples (long enough for the slowest pole to have decayed).
inline std::vector<std::complex<double>> measuredResponses(ModuleBase& module,
                                                           const std::vector<double>& frequencies,
                                                           double sampleRate, std::size_t length)
{
    const auto impulse = impulseResponse(module, length);
    std::vector<std::complex<double>> responses;
    for (const double f : frequencies)
        responses.push_back(measuredResponse(impulse, f, sampleRate));
    return responses;
}

// A deterministic, broadband test signal.
inline std::vector<double> testSignal(std::size_t length)
{
    std::vector<double> s(length);
    unsigned state = 12345u;
    for (auto& v : s)
    {
        state = state * 1664525u + 1013904223u;
        v = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5;
    }
    return s;
}

} // namespace reference
