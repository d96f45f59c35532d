#pragma once

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TSB_OVERSAMPLING_SSE2 1
#else
#define TSB_OVERSAMPLING_SSE2 0
#endif

// The anti-imaging / anti-aliasing low-pass shared by every oversampler: one coefficient
// set (per factor) and four Direct Form I filters run with it, the up- and down-sampling
// filters of the left and of the right channel.
//
// Each filter step is
//   y = num0 (x0 + x14) + num1 (x1 + x13) + ... + num6 (x6 + x8) + num7 x7
//       - (den1 y1 + den2 y2 + ... + den14 y14)
// evaluated left to right exactly as written (the numerator is symmetric), followed by the
// guard (y + 1e-20) - 1e-20 that flushes anything below about 7.5e-37 to zero so the
// recursion never turns subnormal.
//
// The histories are doubled ring buffers: every value is stored twice, 15 places apart, so
// the 15 most recent values are always contiguous and nothing has to be shifted per sample.
// Left and right values of one slot sit side by side, so that while both channels are in
// step a stereo call runs the two channels' identical operation sequences as one SSE2
// sequence (the same IEEE operations, hence the same results). A mono call advances the
// left channel alone; from then on the right channel keeps its own ring position and
// stereo calls take the scalar path until clear() brings the channels back in step.
class OversamplingLowpass final
{
public:
    static constexpr int order = 14;
    static constexpr int numTaps = order + 1;
    // Factor index: 0 = 1x, 1 = 2x, 2 = 4x, 3 = 8x.
    static constexpr int maxFactorIndex = 3;

    OversamplingLowpass() noexcept;

    // Lowers a factor index that the host rate does not allow: 8x needs a host rate below
    // 68100 Hz, 4x below 136200 Hz and 2x below 272400 Hz, so the oversampled rate always
    // stays below 544800 Hz.
    static int limitFactorIndex(int index, float hostRate) noexcept;
    // hostRate * 2^index for the indices 0..3; an index outside that range runs nothing
    // oversampled, so it leaves the rate at the host rate.
    static float oversampledRateFor(int index, float hostRate) noexcept;
    // 2^index for 0..3, otherwise 1.
    static int factorFor(int index) noexcept;

    // The table of the given factor index; index 0 and indices outside 0..3 give all zeros.
    void loadCoefficients(int index) noexcept;
    void zeroCoefficients() noexcept;
    void clear() noexcept;

    double numerator(int k) const noexcept { return num[k][0]; }
    double denominator(int k) const noexcept { return den[k][0]; }

    void upMono(double& x) noexcept { x = step(up, left, x); }
    void upStereo(double& l, double& r) noexcept { stepStereo(up, l, r); }
    void downMono(double& x) noexcept { x = step(down, left, x); }
    void downStereo(double& l, double& r) noexcept { stepStereo(down, l, r); }

private:
    static constexpr int left = 0;
    static constexpr int right = 1;
    static constexpr int ringSize = 2 * numTaps;

    struct History
    {
        alignas(16) double inputs[ringSize][2];
        alignas(16) double outputs[ringSize][2];
        int newest[2]; // per channel: slot of x0 and of the output about to be written
    };

    static int advance(int newest) noexcept { return newest == 0 ? numTaps - 1 : newest - 1; }

    double step(History& h, int channel, double x) noexcept
    {
        const int p = advance(h.newest[channel]);
        h.newest[channel] = p;
        h.inputs[p][channel] = x;
        h.inputs[p + numTaps][channel] = x;
        const double(*in)[2] = h.inputs + p;   // in[k] = x_k
        const double(*out)[2] = h.outputs + p; // out[k] = y_k for k >= 1

        double feedForward = num[0][0] * (in[0][channel] + in[order][channel]);
        for (int k = 1; k < order / 2; ++k)
            feedForward += num[k][0] * (in[k][channel] + in[order - k][channel]);
        feedForward += num[order / 2][0] * in[order / 2][channel];

        double feedBack = den[1][0] * out[1][channel];
        for (int k = 2; k <= order; ++k)
            feedBack += den[k][0] * out[k][channel];

        const double y = feedForward - feedBack;
        const double v = (y + 1e-20) - 1e-20;
        h.outputs[p][channel] = v;
        h.outputs[p + numTaps][channel] = v;
        return v;
    }

    void stepStereo(History& h, double& l, double& r) noexcept
    {
#if TSB_OVERSAMPLING_SSE2
        if (h.newest[left] == h.newest[right])
        {
            const int p = advance(h.newest[left]);
            h.newest[left] = p;
            h.newest[right] = p;
            const __m128d x = _mm_set_pd(r, l);
            _mm_store_pd(h.inputs[p], x);
            _mm_store_pd(h.inputs[p + numTaps], x);
            const double(*in)[2] = h.inputs + p;
            const double(*out)[2] = h.outputs + p;

            __m128d feedForward =
                _mm_mul_pd(_mm_load_pd(num[0]), _mm_add_pd(_mm_load_pd(in[0]), _mm_load_pd(in[order])));
            for (int k = 1; k < order / 2; ++k)
                feedForward = _mm_add_pd(
                    feedForward, _mm_mul_pd(_mm_load_pd(num[k]),
                                            _mm_add_pd(_mm_load_pd(in[k]), _mm_load_pd(in[order - k]))));
            feedForward =
                _mm_add_pd(feedForward, _mm_mul_pd(_mm_load_pd(num[order / 2]), _mm_load_pd(in[order / 2])));

            __m128d feedBack = _mm_mul_pd(_mm_load_pd(den[1]), _mm_load_pd(out[1]));
            for (int k = 2; k <= order; ++k)
                feedBack = _mm_add_pd(feedBack, _mm_mul_pd(_mm_load_pd(den[k]), _mm_load_pd(out[k])));

            const __m128d guard = _mm_set1_pd(1e-20);
            const __m128d v = _mm_sub_pd(_mm_add_pd(_mm_sub_pd(feedForward, feedBack), guard), guard);
            _mm_store_pd(h.outputs[p], v);
            _mm_store_pd(h.outputs[p + numTaps], v);
            l = _mm_cvtsd_f64(v);
            r = _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
            return;
        }
#endif
        l = step(h, left, l);
        r = step(h, right, r);
    }

    static void clearHistory(History& h) noexcept;

    // Each coefficient twice, once per channel lane.
    alignas(16) double num[numTaps][2];
    alignas(16) double den[numTaps][2];
    History up;
    History down;
};
