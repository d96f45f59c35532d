#pragma once

#include "ModuleBase.h"

#include <cmath>

// Soft-knee limiter of an op-amp stage, worked out in the decibel domain: unity gain up to
// 12.36905353 dB (4.153867856), a quadratic knee 1 dB wide in which the output level is
// d - (d - T)^2 / 2, and a flat ceiling of 4.4 (12.869 dB) above it. The output is rounded
// to single precision in every branch, as the op-amp model always was.
class OpampLimiter final : public ModuleBase
{
public:
    static constexpr double kneeStart = 4.153867856;
    static constexpr double kneeEnd = 4.660716391;
    static constexpr double ceiling = 4.4;
    static constexpr double kneeStartDb = 12.36905353;
    static constexpr double dbPerNeper = 8.685889638065037;
    static constexpr double nepersPerDb = 0.11512925464970228;

    void processStereo(double& left, double& right) override { processStereoInline(left, right); }
    void processMono(double& sample) override { processMonoInline(sample); }

    static double limit(double x) noexcept
    {
        const double magnitude = std::fabs(x);
        double gain = 1.0;
        if (magnitude <= kneeStart)
            gain = 1.0;
        else if (magnitude >= kneeEnd)
            gain = ceiling / magnitude;
        else
        {
            const double level = std::log(magnitude) * dbPerNeper;
            const double half = (level - kneeStartDb) * 0.5;
            gain = std::exp((kneeStartDb - level) * half * nepersPerDb);
        }
        return static_cast<double>(static_cast<float>(x * gain));
    }

    void processMonoInline(double& sample) noexcept { sample = limit(sample); }
    void processStereoInline(double& left, double& right) noexcept
    {
        left = limit(left);
        right = limit(right);
    }
};
