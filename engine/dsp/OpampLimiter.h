#pragma once

#include "CompilerHints.h"
#include "ModuleBase.h"
#include "StereoSample.h"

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
    static constexpr double largestFinite = 1.7976931348623157e308;

    void processStereo(double& left, double& right) override { processStereoInline(left, right); }
    void processMono(double& sample) override { processMonoInline(sample); }

    static double limit(double x) noexcept
    {
        const double magnitude = std::fabs(x);
        if (magnitude <= kneeStart)
            return roundToFloat(x);
        if (magnitude >= kneeEnd)
            return ceilingFor(x);
        const double level = std::log(magnitude) * dbPerNeper;
        const double half = (level - kneeStartDb) * 0.5;
        const double gain = std::exp((kneeStartDb - level) * half * nepersPerDb);
        return roundToFloat(x * gain);
    }

    // Both lanes without branching while each is below the knee or finite above it. Then
    // the output is x clamped to +-float(4.4), rounded: below the knee the clamp leaves x
    // alone, and above it the clamp gives exactly the ceiling's output.
    TSB_FORCE_INLINE StereoSample limitBoth(StereoSample x) const noexcept
    {
        const StereoSample magnitude = absolute(x, lanes.magnitudeMask);
        const StereoSample below = lessOrEqual(magnitude, lanes.kneeStart);
        const StereoSample above =
            maskAnd(lessOrEqual(lanes.kneeEnd, magnitude), lessOrEqual(magnitude, lanes.largestFinite));
        if (TSB_UNLIKELY(!bothLanes(maskOr(below, above))))
            return limitEachLane(x);
        return roundToFloat(minimum(maximum(x, lanes.negativeCeiling), lanes.positiveCeiling));
    }

    void processMonoInline(double& sample) const noexcept { sample = limit(sample); }
    TSB_FORCE_INLINE void processStereoInline(StereoSample& x) const noexcept { x = limitBoth(x); }
    void processStereoInline(double& left, double& right) const noexcept
    {
        StereoSample x = makeStereoSample(left, right);
        processStereoInline(x);
        left = x[0];
        right = x[1];
    }

private:
    static constexpr double roundedCeiling = static_cast<double>(static_cast<float>(ceiling));

    // The constants of limitBoth in both lanes, held by each limiter: inside a loop that keeps
    // many filters, they are read from memory by the comparisons themselves instead of being
    // rebuilt from scalars on every sample.
    struct Lanes
    {
        StereoSample magnitudeMask = magnitudeBits();
        StereoSample kneeStart = broadcast(OpampLimiter::kneeStart);
        StereoSample kneeEnd = broadcast(OpampLimiter::kneeEnd);
        StereoSample largestFinite = broadcast(OpampLimiter::largestFinite);
        StereoSample negativeCeiling = broadcast(-roundedCeiling);
        StereoSample positiveCeiling = broadcast(roundedCeiling);
    };

    // The knee, which needs a logarithm and an exponential, one lane at a time. Kept out of
    // line and declared free of side effects (the library calls may set errno, which nothing
    // reads): a call that may write memory would make every loop that holds a limiter reload
    // its invariants on every frame.
    TSB_NO_INLINE TSB_COLD TSB_NO_SIDE_EFFECTS static StereoSample limitEachLane(StereoSample x) noexcept
    {
        return makeStereoSample(limit(x[0]), limit(x[1]));
    }

    // The rounded output of a ceiling gain of 4.4 / |x|: x * (4.4 / |x|) lies within two
    // double roundings of +-4.4, far closer than the float rounding boundaries around it, so
    // it always rounds to +-float(4.4) and the division can be skipped. Adding x - x (zero
    // for finite x) keeps an infinite input turning into NaN as the division did.
    template <typename T>
    static T ceilingFor(T x) noexcept
    {
        return copySign(roundToFloat(ceiling), x) + (x - x);
    }

    Lanes lanes;
};
