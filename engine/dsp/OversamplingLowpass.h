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
// The steps of one host sample at factor M (the chain's and the dry path's loops) set aside
// room for all M at once; only single steps keep account after each one.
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

    // One filter step on a sample of each channel in use.
    TSB_FORCE_INLINE void upMono(double& x) noexcept { x = step<1, 0, FullInput>(up, x); }
    TSB_FORCE_INLINE void upStereo(double& l, double& r) noexcept
    {
        split(step<1, 0, FullInput>(up, makeStereoSample(l, r)), l, r);
    }
    TSB_FORCE_INLINE void downMono(double& x) noexcept { x = step<1, 0, FullInput>(down, x); }
    TSB_FORCE_INLINE void downStereo(double& l, double& r) noexcept
    {
        split(step<1, 0, FullInput>(down, makeStereoSample(l, r)), l, r);
    }

    // The M steps of one host sample at factor M, one call per Phase 0..M-1, in order and
    // without other steps of the same filter in between: phase 0 sets aside room for all of
    // them, so the others need no bookkeeping.
    //
    // Up-sampling of the zero-stuffed input: the input is taken at phase 0; at the other
    // phases it is a zero whatever x holds.
    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedMono(double& x) noexcept
    {
        x = step<M, Phase, StuffedInput<M, Phase>>(up, Phase == 0 ? x : 0.0);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedStereo(double& l, double& r) noexcept
    {
        if constexpr (Phase != 0)
            l = r = 0.0;
        split(step<M, Phase, StuffedInput<M, Phase>>(up, makeStereoSample(l, r)), l, r);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void downPhasedMono(double& x) noexcept
    {
        x = step<M, Phase, FullInput>(down, x);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void downPhasedStereo(double& l, double& r) noexcept
    {
        split(step<M, Phase, FullInput>(down, makeStereoSample(l, r)), l, r);
    }

    // The same steps of this filter and of `other`, which must hold the same coefficients,
    // taken together: each gets exactly the results of its own step, while every coefficient
    // is read once for both and the two recursions overlap.
    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedStereoWith(OversamplingLowpass& other, double& l, double& r,
                                              double& otherL, double& otherR) noexcept
    {
        if constexpr (Phase != 0)
            l = r = otherL = otherR = 0.0;
        split(stepPaired<M, Phase, StuffedInput<M, Phase>>(
                  up, other.up, Two<StereoSample>{makeStereoSample(l, r), makeStereoSample(otherL, otherR)}),
              l, r, otherL, otherR);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void downPhasedStereoWith(OversamplingLowpass& other, double& l, double& r,
                                               double& otherL, double& otherR) noexcept
    {
        split(stepPaired<M, Phase, FullInput>(
                  down, other.down,
                  Two<StereoSample>{makeStereoSample(l, r), makeStereoSample(otherL, otherR)}),
              l, r, otherL, otherR);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void upStuffedMonoWith(OversamplingLowpass& other, double& x, double& otherX) noexcept
    {
        if constexpr (Phase != 0)
            x = otherX = 0.0;
        split(stepPaired<M, Phase, StuffedInput<M, Phase>>(up, other.up, Two<double>{x, otherX}), x, otherX);
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void downPhasedMonoWith(OversamplingLowpass& other, double& x, double& otherX) noexcept
    {
        split(stepPaired<M, Phase, FullInput>(down, other.down, Two<double>{x, otherX}), x, otherX);
    }

private:
    static constexpr int left = 0;
    static constexpr int right = 1;
    static constexpr double guard = 1e-20;
    // Steps between two moves of a history (a multiple of every factor).
    static constexpr int slack = 128;
    static constexpr int historyLength = order + slack;

    // The values of a filter from the newest to the oldest at increasing slots: each step
    // writes the slot before the newest, so that its 15 inputs and 14 past outputs always
    // lie together after it. When the slots in front run out, the 14 newest values move to
    // the end. Left and right values of one slot sit side by side, so that a stereo step runs
    // the two channels' identical operation sequences as one StereoSample sequence (the same
    // IEEE operations, hence the same results). A mono step advances the left channel alone;
    // the next stereo step first moves both channels' newest values to the same slots.
    struct History
    {
        alignas(16) double inputs[historyLength][2];
        alignas(16) double outputs[historyLength][2];
        int newest[2]; // per channel: slot of the newest value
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

    // The history as a mono step (T = double, the left channel) or a stereo step (T =
    // StereoSample) sees it, at the slot of the step's newest input.
    template <typename T>
    struct Window
    {
        using Lanes = T;
        using Value = T;

        const double (*in)[2];
        const double (*out)[2];

        TSB_FORCE_INLINE T x(int k) const noexcept { return read<T>(in[k]); }
        TSB_FORCE_INLINE T y(int k) const noexcept { return read<T>(out[k]); }
    };

    // The values of two filters stepped together: every operation applies to each, so each
    // gets exactly its own results, while a coefficient read once serves both.
    template <typename T>
    struct Two
    {
        T first;
        T second;

        friend TSB_FORCE_INLINE Two operator+(Two a, Two b) noexcept
        {
            return {a.first + b.first, a.second + b.second};
        }
        friend TSB_FORCE_INLINE Two operator-(Two a, Two b) noexcept
        {
            return {a.first - b.first, a.second - b.second};
        }
        friend TSB_FORCE_INLINE Two operator+(Two a, T b) noexcept { return {a.first + b, a.second + b}; }
        friend TSB_FORCE_INLINE Two operator-(Two a, T b) noexcept { return {a.first - b, a.second - b}; }
        friend TSB_FORCE_INLINE Two operator*(T a, Two b) noexcept { return {a * b.first, a * b.second}; }
    };

    template <typename T>
    struct WindowPair
    {
        using Lanes = T;
        using Value = Two<T>;

        Window<T> first;
        Window<T> second;

        TSB_FORCE_INLINE Two<T> x(int k) const noexcept { return {first.x(k), second.x(k)}; }
        TSB_FORCE_INLINE Two<T> y(int k) const noexcept { return {first.y(k), second.y(k)}; }
    };

    // A slot of a history, or a coefficient, as a mono step (T = double: the left lane) or a
    // stereo step (T = StereoSample: both lanes) uses it; and a step's result written back.
    template <typename T>
    TSB_FORCE_INLINE static T read(const double (&pair)[2]) noexcept
    {
        if constexpr (std::is_same_v<T, double>)
            return pair[left];
        else
            return loadStereo(pair);
    }

    template <typename T>
    TSB_FORCE_INLINE static void write(double (&pair)[2], T v) noexcept
    {
        if constexpr (std::is_same_v<T, double>)
            pair[left] = v;
        else
            storeStereo(pair, v);
    }

    TSB_FORCE_INLINE static void split(StereoSample v, double& l, double& r) noexcept
    {
        l = v[0];
        r = v[1];
    }

    TSB_FORCE_INLINE static void split(Two<double> v, double& x, double& otherX) noexcept
    {
        x = v.first;
        otherX = v.second;
    }

    TSB_FORCE_INLINE static void split(Two<StereoSample> v, double& l, double& r, double& otherL,
                                       double& otherR) noexcept
    {
        split(v.first, l, r);
        split(v.second, otherL, otherR);
    }

    // The slot of the step at Phase of one host sample at factor M. Phase 0 sets aside M slots
    // for all of them and writes the first; phase k writes the one k slots before it. A mono
    // step (T = double) advances the left channel alone, a stereo step both, moving them to
    // the same slots first if mono steps have parted them.
    template <typename T, int M, int Phase>
    TSB_FORCE_INLINE static int slot(History& h) noexcept
    {
        constexpr bool both = std::is_same_v<T, StereoSample>;
        if constexpr (Phase == 0)
        {
            if (TSB_UNLIKELY(h.newest[left] < M || (both && h.newest[left] != h.newest[right])))
            {
                if constexpr (both)
                    moveBothToEnd(h);
                else
                    moveToEnd(h, left);
            }
            h.newest[left] -= M;
            if constexpr (both)
                h.newest[right] = h.newest[left];
        }
        return h.newest[left] + M - 1 - Phase;
    }

    // Moves the channel's 14 newest inputs and outputs to the last slots.
    static void moveToEnd(History& h, int channel) noexcept;
    static void moveBothToEnd(History& h) noexcept;

    // num_k (x_k + x_{14-k}) for the pairs k = 0..6, then num7 x7, added in that order. Terms
    // whose inputs are all known zeros are left out and a known-zero input of a pair is not
    // added: both only drop exact zeros from the sum (whose sign the guard then erases).
    template <typename Input, typename W, int... K>
    TSB_FORCE_INLINE typename W::Value feedForward(const W& w,
                                                   std::integer_sequence<int, K...>) const noexcept
    {
        typename W::Value sum{};
        (addPair<Input, K>(sum, w), ...);
        return sum;
    }

    template <typename Input>
    static constexpr bool pairMayBeNonzero(int k) noexcept
    {
        return Input::mayBeNonzero(k) || (order - k != k && Input::mayBeNonzero(order - k));
    }

    template <typename Input>
    static constexpr int firstPair() noexcept
    {
        int k = 0;
        while (!pairMayBeNonzero<Input>(k))
            ++k;
        return k;
    }

    template <typename Input, int K, typename W>
    TSB_FORCE_INLINE void addPair(typename W::Value& sum, const W& w) const noexcept
    {
        using T = typename W::Lanes;
        constexpr int mirror = order - K;
        constexpr bool first = Input::mayBeNonzero(K);
        constexpr bool second = mirror != K && Input::mayBeNonzero(mirror);
        if constexpr (first || second)
        {
            typename W::Value term;
            if constexpr (first && second)
                term = read<T>(num[K]) * (w.x(K) + w.x(mirror));
            else if constexpr (first)
                term = read<T>(num[K]) * w.x(K);
            else
                term = read<T>(num[K]) * w.x(mirror);
            if constexpr (K == firstPair<Input>())
                sum = term;
            else
                sum = sum + term;
        }
    }

    // sum + den_K y_K + den_{K-1} y_{K-1} + ... + den_Last y_Last, added in that order.
    template <int K, int Last, typename W>
    TSB_FORCE_INLINE typename W::Value feedbackDown(typename W::Value sum, const W& w) const noexcept
    {
        sum = sum + read<typename W::Lanes>(den[K]) * w.y(K);
        if constexpr (K > Last)
            return feedbackDown<K - 1, Last>(sum, w);
        else
            return sum;
    }

    template <typename Input, typename W>
    TSB_FORCE_INLINE typename W::Value filter(const W& w) const noexcept
    {
        using T = typename W::Lanes;
        const auto ff = feedForward<Input>(w, std::make_integer_sequence<int, order / 2 + 1>{});
        const auto older = feedbackDown<13, 3>(read<T>(den[14]) * w.y(14), w);
        auto sum = (ff + splat<T>(guard)) - older;
        sum = sum - read<T>(den[2]) * w.y(2);
        sum = sum - read<T>(den[1]) * w.y(1);
        return sum - splat<T>(guard);
    }

    // One step of a filter on x, the left channel (T = double) or both (T = StereoSample).
    template <int M, int Phase, typename Input, typename T>
    TSB_FORCE_INLINE T step(History& h, T x) noexcept
    {
        const int p = slot<T, M, Phase>(h);
        write(h.inputs[p], x);
        const T v = filter<Input>(Window<T>{h.inputs + p, h.outputs + p});
        write(h.outputs[p], v);
        return v;
    }

    // The same step of two filters, x.first into h and x.second into otherHistory.
    template <int M, int Phase, typename Input, typename T>
    TSB_FORCE_INLINE Two<T> stepPaired(History& h, History& otherHistory, Two<T> x) noexcept
    {
        const int p = slot<T, M, Phase>(h);
        const int q = slot<T, M, Phase>(otherHistory);
        write(h.inputs[p], x.first);
        write(otherHistory.inputs[q], x.second);
        const Two<T> v = filter<Input>(WindowPair<T>{{h.inputs + p, h.outputs + p},
                                                     {otherHistory.inputs + q, otherHistory.outputs + q}});
        write(h.outputs[p], v.first);
        write(otherHistory.outputs[q], v.second);
        return v;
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

// Calls f(std::integral_constant<int, M>{}) with the factor M (1, 2, 4 or 8) of a factor index
// 0..3, so that a loop is compiled for each factor. Returns false, calling nothing, for an
// index outside 0..3.
template <typename Function>
TSB_FORCE_INLINE bool withFactorOf(int index, Function&& f)
{
    switch (index)
    {
    case 0:
        f(std::integral_constant<int, 1>{});
        return true;
    case 1:
        f(std::integral_constant<int, 2>{});
        return true;
    case 2:
        f(std::integral_constant<int, 4>{});
        return true;
    case 3:
        f(std::integral_constant<int, 8>{});
        return true;
    default:
        return false;
    }
}
