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
        updateLanes();
    }
    void setTable(const float* values) noexcept
    {
        table = values;
        updateLanes();
    }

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

        const StereoSample u = (lanes.offset + x) * lanes.scale;
        const StereoSample belowCurve = lessThan(u, lanes.one);
        // NaN is neither below nor on the curve, so it takes the top entry.
        const StereoSample onCurve = maskAnd(lessOrEqual(lanes.one, u), lessThan(u, lanes.lastInterval));
        const StereoSample ends = select(belowCurve, lanes.firstEntry, lanes.lastEntry);
        if (!anyLane(onCurve))
            return ends;

        const StereoSample v = select(onCurve, u, lanes.one);
        StereoSample p0, p1, p2, p3, whole;
#if TSB_HAS_SSE2
        // The four entries around each lane's position, one load per lane, turned into pairs.
        const __m128i index = _mm_cvttpd_epi32(sse(v)); // v >= 1, so truncation is floor
        whole = fromSse(_mm_cvtepi32_pd(index));
        const __m128 leftEntries = _mm_loadu_ps(table + (_mm_cvtsi128_si32(index) - 1));
        const __m128 rightEntries =
            _mm_loadu_ps(table + (_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1)) - 1));
        const __m128 firstPairs = _mm_unpacklo_ps(leftEntries, rightEntries);
        const __m128 lastPairs = _mm_unpackhi_ps(leftEntries, rightEntries);
        p0 = fromSse(_mm_cvtps_pd(firstPairs));
        p1 = fromSse(_mm_cvtps_pd(_mm_movehl_ps(firstPairs, firstPairs)));
        p2 = fromSse(_mm_cvtps_pd(lastPairs));
        p3 = fromSse(_mm_cvtps_pd(_mm_movehl_ps(lastPairs, lastPairs)));
#else
        const int i0 = static_cast<int>(v[0]);
        const int i1 = static_cast<int>(v[1]);
        whole = makeStereoSample(i0, i1);
        const auto pair = [this, i0, i1](int k) { return makeStereoSample(node(i0 + k), node(i1 + k)); };
        p0 = pair(-1);
        p1 = pair(0);
        p2 = pair(1);
        p3 = pair(2);
#endif
        const StereoSample t = v - whole + lanes.one;
        const StereoSample inside = roundToFloat(interpolate(t, p0, p1, p2, p3, lanes.constants));
        return select(onCurve, inside, ends);
    }

    void processMonoInline(double& sample) const noexcept
    {
        sample = lookup(sample);
    }
    TSB_FORCE_INLINE void processStereoInline(StereoSample& x) const noexcept
    {
        x = lookup(x);
    }
    void processStereoInline(double& left, double& right) const noexcept
    {
        StereoSample x = makeStereoSample(left, right);
        processStereoInline(x);
        left = x[0];
        right = x[1];
    }

    int getTableSize() const noexcept
    {
        return tableSize;
    }

private:
    static constexpr double sixth = 0.1666666666666667;

    // The constants of the Lagrange cubic.
    template <typename T>
    struct Cubic
    {
        T one = splat<T>(1.0);
        T two = splat<T>(2.0);
        T three = splat<T>(3.0);
        T half = splat<T>(0.5);
        T oneSixth = splat<T>(sixth);
    };

    // The values the stereo lookup works with, in both lanes. Inside a loop that keeps many
    // filters they are read from memory by the operations themselves instead of being rebuilt
    // from scalars on every sample.
    struct Lanes
    {
        StereoSample offset = broadcast(0.0);
        StereoSample scale = broadcast(0.0);
        StereoSample lastInterval = broadcast(-2.0);
        StereoSample firstEntry = broadcast(0.0);
        StereoSample lastEntry = broadcast(0.0);
        StereoSample one = broadcast(1.0);
        Cubic<StereoSample> constants;
    };

    void updateLanes() noexcept
    {
        lanes.offset = broadcast(offsetAsDouble);
        lanes.scale = broadcast(scaleAsDouble);
        lanes.lastInterval = broadcast(lastInterval);
        if (table != nullptr && lastIndex >= 1)
        {
            lanes.firstEntry = broadcast(node(0));
            lanes.lastEntry = broadcast(node(lastIndex - 1));
        }
    }

    template <typename T>
    T position(T x) const noexcept
    {
        return (offsetAsDouble + x) * scaleAsDouble;
    }

    double node(int i) const noexcept
    {
        return static_cast<double>(table[i]);
    }

    // Lagrange through p0..p3 at nodes 0..3, evaluated at t.
    template <typename T>
    TSB_FORCE_INLINE static T interpolate(T t, T p0, T p1, T p2, T p3, const Cubic<T>& c = {}) noexcept
    {
        const T t1 = t - c.one;
        const T t2 = t - c.two;
        const T t3 = t - c.three;
        return -(t1 * t2 * t3) * c.oneSixth * p0 + t * t2 * t3 * c.half * p1 - t * t1 * t3 * c.half * p2 +
               t * t1 * t2 * c.oneSixth * p3;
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
    Lanes lanes;
};
