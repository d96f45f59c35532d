#pragma once

#include "CompilerHints.h"
#include "StereoSample.h"

#include <type_traits>
#include <utility>

// The anti-imaging / anti-aliasing low-pass shared by every oversampler: one coefficient
// set (per factor) and four Direct Form I filters run with it, the up- and down-sampling
// filters of the left and of the right channel.
//
// Each filter step evaluates
//   y = num0 (x0 + x14) + num1 (x1 + x13) + ... + num6 (x6 + x8) + num7 x7
//       - (den1 y1 + den2 y2 + ... + den14 y14)
// followed by the guard (y + 1e-20) - 1e-20, which flushes anything below about 7.5e-37 to
// zero so the recursion never turns subnormal. The numerator is symmetric, so each pair of
// inputs shares one product.
//
// The terms are added in the order that lets consecutive steps overlap: the numerator (which
// depends on inputs only) with the guard, minus the feedback terms from the oldest output to
// y3 summed among themselves, then the terms of y2 and of the newest output y1 last, so that
// a step waits on the one before for only one product and two additions. The guard's
// addition is taken into the sum before the feedback: a re-association of the same formula,
// which keeps its property that a result is either exactly zero or at least about 7.5e-37 in
// magnitude. Of the orders that overlap this well, this one leaves the least rounding
// residue in the 8x filter's stop band: its direct form in double precision carries rounding
// noise only about 74 dB below the signal, right at the edge of its designed 80 dB.
//
// Up-sampling runs on zero-stuffed input: a host sample (times the factor M) followed by
// M - 1 zeros. upStuffedStereo / upStuffedMono take the position in that pattern as a
// template argument and leave out the products of inputs known to be zero; their sums skip
// only exact zeros, so they give the same results as upStereo / upMono on the stuffed input
// bit for bit.
//
// The histories are doubled ring buffers: every value is stored twice, 15 places apart, so
// the 15 most recent values are always contiguous and nothing has to be shifted per sample.
// Left and right values of one slot sit side by side, so that while both channels are in
// step a stereo call runs the two channels' identical operation sequences as one
// StereoSample sequence (the same IEEE operations, hence the same results). A mono call
// advances the left channel alone; from then on the right channel keeps its own ring
// position and stereo calls take one channel at a time until clear() brings the channels
// back in step.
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

    TSB_FORCE_INLINE void upMono(double& x) noexcept { x = stepOne<FullInput>(up, left, x); }
    TSB_FORCE_INLINE void upStereo(double& l, double& r) noexcept { stepBoth<FullInput>(up, l, r); }
    TSB_FORCE_INLINE void downMono(double& x) noexcept { x = stepOne<FullInput>(down, left, x); }
    TSB_FORCE_INLINE void downStereo(double& l, double& r) noexcept { stepBoth<FullInput>(down, l, r); }

    // Up-sampling step at position Phase (0..M-1) of the zero-stuffed input of factor M: the
    // input is taken at phase 0; at the other phases it is a zero whatever x holds.
    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedMono(double& x) noexcept
    {
        x = stepOne<StuffedInput<M, Phase>>(up, left, Phase == 0 ? x : 0.0);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedStereo(double& l, double& r) noexcept
    {
        if constexpr (Phase != 0)
            l = r = 0.0;
        stepBoth<StuffedInput<M, Phase>>(up, l, r);
    }

private:
    static constexpr int left = 0;
    static constexpr int right = 1;
    static constexpr int ringSize = 2 * numTaps;
    static constexpr double guard = 1e-20;

    struct History
    {
        alignas(16) double inputs[ringSize][2];
        alignas(16) double outputs[ringSize][2];
        int newest[2]; // per channel: slot of x0 and of the output about to be written
    };

    // Which inputs of a step may be nonzero: all of them, or, for the up-sampling filter on
    // zero-stuffed input, those x_k whose delay k is a multiple of M away from the phase.
    struct FullInput
    {
        static constexpr bool mayBeNonzero(int) noexcept { return true; }
    };

    template <int M, int Phase>
    struct StuffedInput
    {
        static_assert(M == 2 || M == 4 || M == 8, "zero-stuffing by 2, 4 or 8");
        static_assert(Phase >= 0 && Phase < M, "a phase within the factor");
        static constexpr bool mayBeNonzero(int k) noexcept { return k >= Phase && (k - Phase) % M == 0; }
    };

    // The ring as one channel (T = double) or both (T = StereoSample) sees it, at the slot
    // of the step's newest input.
    template <typename T>
    struct Window
    {
        const double (*in)[2];
        const double (*out)[2];
        int channel;

        TSB_FORCE_INLINE T x(int k) const noexcept { return read(in[k]); }
        TSB_FORCE_INLINE T y(int k) const noexcept { return read(out[k]); }
        TSB_FORCE_INLINE T read(const double (&slot)[2]) const noexcept
        {
            if constexpr (std::is_same_v<T, double>)
                return slot[channel];
            else
                return loadStereo(slot);
        }
    };

    template <typename T>
    TSB_FORCE_INLINE T coefficient(const double (&pair)[2]) const noexcept
    {
        if constexpr (std::is_same_v<T, double>)
            return pair[0];
        else
            return loadStereo(pair);
    }

    static int advance(int newest) noexcept { return newest == 0 ? numTaps - 1 : newest - 1; }

    // num_k (x_k + x_{14-k}) for the pairs k = 0..6, then num7 x7, added in that order. Terms
    // whose inputs are all known zeros are left out and a known-zero input of a pair is not
    // added: both only drop exact zeros from the sum (whose sign the guard then erases).
    // The sum starts from -0.0, which adding any first term leaves exactly that term.
    template <typename Input, typename T, int... K>
    TSB_FORCE_INLINE T feedForward(const Window<T>& w, std::integer_sequence<int, K...>) const noexcept
    {
        T sum = splat<T>(-0.0);
        (addPair<Input, K>(sum, w), ...);
        return sum;
    }

    template <typename Input, int K, typename T>
    TSB_FORCE_INLINE void addPair(T& sum, const Window<T>& w) const noexcept
    {
        constexpr int mirror = order - K;
        constexpr bool first = Input::mayBeNonzero(K);
        constexpr bool second = mirror != K && Input::mayBeNonzero(mirror);
        if constexpr (first && second)
            sum = sum + coefficient<T>(num[K]) * (w.x(K) + w.x(mirror));
        else if constexpr (first)
            sum = sum + coefficient<T>(num[K]) * w.x(K);
        else if constexpr (second)
            sum = sum + coefficient<T>(num[K]) * w.x(mirror);
    }

    // sum + den_K y_K + den_{K-1} y_{K-1} + ... + den_Last y_Last, added in that order.
    template <int K, int Last, typename T>
    TSB_FORCE_INLINE T feedbackDown(T sum, const Window<T>& w) const noexcept
    {
        sum = sum + coefficient<T>(den[K]) * w.y(K);
        if constexpr (K > Last)
            return feedbackDown<K - 1, Last>(sum, w);
        else
            return sum;
    }

    template <typename Input, typename T>
    TSB_FORCE_INLINE T filter(const Window<T>& w) const noexcept
    {
        const T ff = feedForward<Input>(w, std::make_integer_sequence<int, order / 2 + 1>{});
        const T older = feedbackDown<13, 3>(coefficient<T>(den[14]) * w.y(14), w);
        T sum = (ff + splat<T>(guard)) - older;
        sum = sum - coefficient<T>(den[2]) * w.y(2);
        sum = sum - coefficient<T>(den[1]) * w.y(1);
        return sum - splat<T>(guard);
    }

    template <typename Input>
    TSB_FORCE_INLINE double stepOne(History& h, int channel, double x) noexcept
    {
        const int p = advance(h.newest[channel]);
        h.newest[channel] = p;
        h.inputs[p][channel] = x;
        h.inputs[p + numTaps][channel] = x;
        const double v = filter<Input>(Window<double>{h.inputs + p, h.outputs + p, channel});
        h.outputs[p][channel] = v;
        h.outputs[p + numTaps][channel] = v;
        return v;
    }

    template <typename Input>
    TSB_FORCE_INLINE void stepBoth(History& h, StereoSample& x) noexcept
    {
        if (TSB_UNLIKELY(h.newest[left] != h.newest[right]))
        {
            x = makeStereoSample(stepOne<Input>(h, left, x[0]), stepOne<Input>(h, right, x[1]));
            return;
        }
        const int p = advance(h.newest[left]);
        h.newest[left] = p;
        h.newest[right] = p;
        storeStereo(h.inputs[p], x);
        storeStereo(h.inputs[p + numTaps], x);
        x = filter<Input>(Window<StereoSample>{h.inputs + p, h.outputs + p, left});
        storeStereo(h.outputs[p], x);
        storeStereo(h.outputs[p + numTaps], x);
    }

    template <typename Input>
    TSB_FORCE_INLINE void stepBoth(History& h, double& l, double& r) noexcept
    {
        StereoSample x = makeStereoSample(l, r);
        stepBoth<Input>(h, x);
        l = x[0];
        r = x[1];
    }

    static void clearHistory(History& h) noexcept;

    // Each coefficient twice, once per channel lane.
    alignas(16) double num[numTaps][2];
    alignas(16) double den[numTaps][2];
    History up;
    History down;
};

// Calls f(std::integral_constant<int, Phase>{}) for Phase = 0..M-1 in order, so that a loop
// over the frames of one zero-stuffed host sample knows each frame's phase at compile time.
template <int M, typename Function, int... Phase>
TSB_FORCE_INLINE void forEachPhase(Function&& f, std::integer_sequence<int, Phase...>)
{
    (f(std::integral_constant<int, Phase>{}), ...);
}

template <int M, typename Function>
TSB_FORCE_INLINE void forEachPhase(Function&& f)
{
    forEachPhase<M>(f, std::make_integer_sequence<int, M>{});
}
