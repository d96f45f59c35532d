#pragma once

#include "CompilerHints.h"
#include "ModuleBase.h"
#include "StereoSample.h"

#include <cmath>

// Maps a sample through a stored diode transfer curve with four-point Lagrange
// interpolation. The curve is not owned: the model keeps one array alive for all readers.
// Inputs below the curve return its first entry; from the last-but-one node upwards the
// reader returns that node's entry (never the last one), so the two ends differ slightly.
class Diode1TableReader final : public ModuleBase
{
public:
    void processStereo(double& left, double& right) override { processStereoInline(left, right); }
    void processMono(double& sample) override { processMonoInline(sample); }

    void setRange(float minimum, float maximum, int count) noexcept
    {
        minInput = minimum;
        maxInput = maximum;
        tableSize = count;
        lastIndex = count - 1;
        offset = -minimum;
        scale = static_cast<float>(lastIndex) / (maximum - minimum);
        offsetAsDouble = static_cast<double>(offset);
        scaleAsDouble = static_cast<double>(scale);
        lastInterval = static_cast<double>(lastIndex - 1);
    }
    void setTable(const float* values) noexcept { table = values; }

    double lookup(double x) const noexcept
    {
        const double u = position(x);
        // Compared before converting to an integer, so that huge or non-finite inputs
        // never reach the conversion; NaN lands on the top entry.
        if (u < 1.0)
            return static_cast<double>(table[0]);
        if (!(u < lastInterval))
            return static_cast<double>(table[lastIndex - 1]);

        const int i = static_cast<int>(u); // u >= 1, so truncation is floor
        return roundToFloat(interpolate(u - i + 1.0, node(i - 1), node(i), node(i + 1), node(i + 2)));
    }

    // Both lanes at once. A lane off the curve interpolates at a harmless position and then
    // takes its end entry instead; when both are off, nothing is interpolated.
    TSB_FORCE_INLINE StereoSample lookup(StereoSample x) const noexcept
    {
        if (lastIndex < 3) // no interpolation interval, and maybe no entries to read
            return makeStereoSample(lookup(x[0]), lookup(x[1]));

        const StereoSample u = position(x);
        const StereoSample one = broadcast(1.0);
        const StereoSample belowCurve = lessThan(u, one);
        // NaN is neither below nor on the curve, so it takes the top entry.
        const StereoSample onCurve = maskAnd(lessOrEqual(one, u), lessThan(u, broadcast(lastInterval)));
        const StereoSample ends = select(belowCurve, broadcast(node(0)), broadcast(node(lastIndex - 1)));
        if (!anyLane(onCurve))
            return ends;

        const StereoSample v = select(onCurve, u, one);
        const int i0 = static_cast<int>(v[0]);
        const int i1 = static_cast<int>(v[1]);
        const auto pair = [this, i0, i1](int k) { return makeStereoSample(node(i0 + k), node(i1 + k)); };
        const StereoSample t = v - makeStereoSample(i0, i1) + one;
        const StereoSample inside = roundToFloat(interpolate(t, pair(-1), pair(0), pair(1), pair(2)));
        return select(onCurve, inside, ends);
    }

    void processMonoInline(double& sample) const noexcept { sample = lookup(sample); }
    TSB_FORCE_INLINE void processStereoInline(StereoSample& x) const noexcept { x = lookup(x); }
    void processStereoInline(double& left, double& right) const noexcept
    {
        StereoSample x = makeStereoSample(left, right);
        processStereoInline(x);
        left = x[0];
        right = x[1];
    }

    int getTableSize() const noexcept { return tableSize; }

private:
    static constexpr double sixth = 0.1666666666666667;

    template <typename T>
    T position(T x) const noexcept
    {
        return (offsetAsDouble + x) * scaleAsDouble;
    }

    double node(int i) const noexcept { return static_cast<double>(table[i]); }

    // Lagrange through p0..p3 at nodes 0..3, evaluated at t.
    template <typename T>
    TSB_FORCE_INLINE static T interpolate(T t, T p0, T p1, T p2, T p3) noexcept
    {
        const T t1 = t - splat<T>(1.0);
        const T t2 = t - splat<T>(2.0);
        const T t3 = t - splat<T>(3.0);
        const T half = splat<T>(0.5);
        const T oneSixth = splat<T>(sixth);
        return -(t1 * t2 * t3) * oneSixth * p0 + t * t2 * t3 * half * p1 - t * t1 * t3 * half * p2 +
               t * t1 * t2 * oneSixth * p3;
    }

    int tableSize = 0;
    int lastIndex = -1;
    float minInput = 0.0f;
    float maxInput = 0.0f;
    float offset = 0.0f;
    float scale = 0.0f;
    const float* table = nullptr;
    // The same values as the per-sample arithmetic uses them, converted once.
    double offsetAsDouble = 0.0;
    double scaleAsDouble = 0.0;
    double lastInterval = -2.0; // lastIndex - 1
};
