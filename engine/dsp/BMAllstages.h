#pragma once

#include "BMLevelStage.h"
#include "BMSustainStage.h"
#include "BMToneStage.h"
#include "BMTransistorReplacedStage.h"
#include "CompilerHints.h"
#include "Diode1TableReader.h"
#include "FxModuleBase.h"
#include "OpampLimiter.h"
#include "OversamplingBase2.h"

#include "StereoSample.h"

#include <algorithm>
#include <type_traits>

// The whole fuzz circuit: thirteen per-sample modules in a fixed order, run at the
// oversampled rate between the up- and down-sampling low-passes. Each host sample is
// zero-stuffed (scaled by the factor M so the level is kept), the chain runs M times and
// only the first of the M outputs is kept.
//
// The modules are held by value and called through their concrete types, so the
// per-sample path compiles into one loop without virtual calls.
class BMAllstages final : public FxModuleBase, public OversamplingBase2
{
public:
    static constexpr int numVariants = 10;

    BMAllstages();

    void setSampleRate(float rate) override;
    void prepare() override;
    void clear() override;
    void initialise() override;
    void update() override;
    void processStereo(float* left, float* right, int numSamples) override;
    void processMono(float* samples, int numSamples) override;

    // As processStereo / processMono at a factor M of 2, 4 or 8, and, in the same loop, the
    // dry path: dryChannels (as many as channels) through dryFilters, the same up- and
    // down-sampling filters without the stages in between, as OversamplingAlignment runs
    // them. dryFilters must hold the coefficients of the same factor. Each step of the
    // chain's filters is taken together with the same step of the dry filters: each filter
    // gets exactly its own results, while the coefficients are read once for both and the
    // two recursions overlap. Returns false, processing nothing, at any other factor.
    template <int Channels>
    bool processWithDryPath(float* const* channels, float* const* dryChannels, int numSamples,
                            OversamplingLowpass& dryFilters) noexcept
    {
        float* const used[2] = {channels[0], channels[Channels - 1]};
        const DryPath dry{&dryFilters, {dryChannels[0], dryChannels[Channels - 1]}};
        // At 1x nothing is resampled, so there is nothing to step the dry path with.
        if (appliedIndex < 1)
            return false;
        return withFactorOf(appliedIndex,
                            [&](auto factor)
                            {
                                constexpr int M = decltype(factor)::value;
                                if constexpr (M != 1)
                                    run<M, Channels>(used, numSamples, dry);
                            });
    }

    // Limits the requested factor by the host rate, reloads the component values and the
    // controls, moves every stage to the oversampled rate and recomputes it from a cleared
    // state. Must not run while a block is being processed.
    void reinitialise() override;

    // Loads the component values of circuit variant 0..9; other indices are stored but
    // change no component. Nothing is recomputed until the stages are updated.
    void setVariant(int index);
    int getVariant() const noexcept { return variant; }
    void setSustain(float value);
    void setTone(float value);
    void setLevel(float value);
    float getSustain() const noexcept { return sustain; }
    float getTone() const noexcept { return tone; }
    float getLevel() const noexcept { return level; }

    void updateStages();
    void updateSustain();
    void updateTone();
    void updateLevel();

    void setDiode1Range(float minimum, float maximum, int count);
    void setDiode1Table(const float* table);
    void setDiode2Range(float minimum, float maximum, int count);
    void setDiode2Table(const float* table);

    // One host-rate sample pair through the oversampled chain, as in block processing.
    void processSampleStereo(double& left, double& right) noexcept
    {
        withFactorOf(appliedIndex,
                     [&](auto factor) { hostSampleStereo<decltype(factor)::value>(left, right); });
    }

private:
    using Frame = double[2];

    // The dry path stepped with the chain's filters, or none.
    struct DryPath
    {
        OversamplingLowpass* filters;
        float* channels[2];
    };

    struct NoDryPath
    {
    };

    // A run of host samples through the circuit at M times the rate: each sample scaled by
    // M and followed by M - 1 zeros, and only the first of every M outputs kept.
    //
    // The samples go through in pieces of at most maxFrames oversampled frames, and each
    // piece through the circuit a few modules at a time rather than one frame at a time.
    // Every module still sees its frames in order, so the results are the same, but the
    // processor can overlap the work of many frames instead of waiting for each frame to
    // cross all thirteen modules. The resampling filters, whose recursions are the longest,
    // are interleaved: the up-sampling filter of one piece runs in the same loop as the
    // down-sampling filter of the piece before.
    //
    // A dry path, if given, is stepped together with the up-sampling filter and, where they
    // run in the same loop, the down-sampling filter.
    template <int M, int Channels, typename Dry = NoDryPath>
    void run(float* const* channels, int numSamples, const Dry& dry = {}) noexcept
    {
        constexpr int hostPiece = maxFrames / M;
        int waiting = 0; // host samples of the previous piece still to be down-sampled
        float* waitingOutput[2] = {nullptr, nullptr};
        Frame* previous = work[1];
        for (int offset = 0; offset < numSamples; offset += hostPiece)
        {
            Frame* const current = previous == work[0] ? work[1] : work[0];
            const int length = std::min(hostPiece, numSamples - offset);
            if constexpr (M == 1)
            {
                // The stages read the host's samples and write their results straight back.
                runStages<Channels, true>(current, length, channels, offset);
            }
            else
            {
                // Only the first frame of each sample carries input; the up-sampling filter
                // writes the others, knowing their input is zero.
                for (int n = 0; n < length; ++n)
                    for (int c = 0; c < Channels; ++c)
                        current[n * M][c] =
                            static_cast<double>(channels[c][offset + n]) * static_cast<double>(M);

                resample<M, Channels>(current, length, previous, waiting, dry, offset);
                if (waiting > 0)
                    store<M, Channels>(previous, waitingOutput, 0, waiting);
                runStages<Channels, false>(current, length * M, channels, offset);
                waiting = length;
                for (int c = 0; c < Channels; ++c)
                    waitingOutput[c] = channels[c] + offset;
                previous = current;
            }
        }
        if constexpr (M != 1)
        {
            if (waiting > 0)
            {
                resample<M, Channels>(previous, 0, previous, waiting, dry, 0);
                store<M, Channels>(previous, waitingOutput, 0, waiting);
            }
        }
    }

    template <int M>
    void hostSampleStereo(double& left, double& right) noexcept
    {
        Frame* const frames = work[0];
        frames[0][0] = left * static_cast<double>(M);
        frames[0][1] = right * static_cast<double>(M);
        if constexpr (M != 1)
            resample<M, 2>(frames, 1, frames, 0, NoDryPath{}, 0);
        runStages<2, false>(frames, M, nullptr, 0);
        if constexpr (M != 1)
            resample<M, 2>(frames, 0, frames, 1, NoDryPath{}, 0);
        left = frames[0][0];
        right = frames[0][1];
    }

    template <int M, int Channels>
    static void store(const Frame* frames, float* const* channels, int offset, int length) noexcept
    {
        for (int n = 0; n < length; ++n)
            for (int c = 0; c < Channels; ++c)
                channels[c][offset + n] = static_cast<float>(frames[n * M][c]);
    }

    // Up-samples the M frames of each of `up` host samples and down-samples those of `down`
    // host samples, in one loop while both last. The dry path runs with the up-sampling of
    // each host sample; n counts host samples from `first`.
    template <int M, int Channels, typename Dry>
    void resample(Frame* upFrames, int up, Frame* downFrames, int down, const Dry& dry, int first) noexcept
    {
        const int both = std::min(up, down);
        int n = 0;
        for (; n < both; ++n)
            resampleSample<M, Channels, true, true>(upFrames + n * M, downFrames + n * M, dry, first + n);
        for (; n < up; ++n)
            resampleSample<M, Channels, true, false>(upFrames + n * M, downFrames, dry, first + n);
        for (; n < down; ++n)
            resampleSample<M, Channels, false, true>(upFrames, downFrames + n * M, dry, first + n);
    }

    template <int M, int Channels, bool Up, bool Down, typename Dry>
    TSB_FORCE_INLINE void resampleSample(Frame* upFrames, Frame* downFrames, const Dry& dry, int n) noexcept
    {
        constexpr bool withDry = Up && std::is_same_v<Dry, DryPath>;
        Frame dryFrame = {0.0, 0.0};
        if constexpr (withDry)
            for (int c = 0; c < Channels; ++c)
                dryFrame[c] = static_cast<double>(dry.channels[c][n]) * static_cast<double>(M);
        forEachPhase<M>(
            [&](auto phase)
            {
                constexpr int r = decltype(phase)::value;
                if constexpr (withDry)
                {
                    upStepWith<M, r, Channels>(lowpass, *dry.filters, upFrames[r], dryFrame);
                    if constexpr (Down)
                        downStepWith<M, r, Channels>(lowpass, *dry.filters, downFrames[r], dryFrame);
                    else
                        downStep<M, r, Channels>(*dry.filters, dryFrame);
                    // The first of the M down-sampled frames is the dry output.
                    if constexpr (r == 0)
                        for (int c = 0; c < Channels; ++c)
                            dry.channels[c][n] = static_cast<float>(dryFrame[c]);
                }
                else
                {
                    if constexpr (Up)
                        upStep<M, r, Channels>(lowpass, upFrames[r]);
                    if constexpr (Down)
                        downStep<M, r, Channels>(lowpass, downFrames[r]);
                }
            });
    }

    // The up- or down-sampling step at Phase of the channels in use of a frame, by filters
    // alone or together with other filters (the dry path's) on another frame.
    template <int M, int Phase, int Channels>
    TSB_FORCE_INLINE static void upStep(OversamplingLowpass& filters, Frame& x) noexcept
    {
        if constexpr (Channels == 2)
            filters.upStuffedStereo<M, Phase>(x[0], x[1]);
        else
            filters.upStuffedMono<M, Phase>(x[0]);
    }

    template <int M, int Phase, int Channels>
    TSB_FORCE_INLINE static void downStep(OversamplingLowpass& filters, Frame& x) noexcept
    {
        if constexpr (Channels == 2)
            filters.downPhasedStereo<M, Phase>(x[0], x[1]);
        else
            filters.downPhasedMono<M, Phase>(x[0]);
    }

    template <int M, int Phase, int Channels>
    TSB_FORCE_INLINE static void upStepWith(OversamplingLowpass& filters, OversamplingLowpass& other,
                                            Frame& x, Frame& otherX) noexcept
    {
        if constexpr (Channels == 2)
            filters.upStuffedStereoWith<M, Phase>(other, x[0], x[1], otherX[0], otherX[1]);
        else
            filters.upStuffedMonoWith<M, Phase>(other, x[0], otherX[0]);
    }

    template <int M, int Phase, int Channels>
    TSB_FORCE_INLINE static void downStepWith(OversamplingLowpass& filters, OversamplingLowpass& other,
                                              Frame& x, Frame& otherX) noexcept
    {
        if constexpr (Channels == 2)
            filters.downPhasedStereoWith<M, Phase>(other, x[0], x[1], otherX[0], otherX[1]);
        else
            filters.downPhasedMonoWith<M, Phase>(other, x[0], otherX[0]);
    }

    // A frame as the stages see it: both channels as the lanes of one value, or the left
    // channel alone.
    template <int Channels>
    using Sample = std::conditional_t<Channels == 2, StereoSample, double>;

    template <int Channels>
    static Sample<Channels> load(const Frame& frame) noexcept
    {
        if constexpr (Channels == 2)
            return makeStereoSample(frame[0], frame[1]);
        else
            return frame[0];
    }

    template <int Channels>
    static void storeFrame(Frame& frame, Sample<Channels> x) noexcept
    {
        if constexpr (Channels == 2)
        {
            frame[0] = x[0];
            frame[1] = x[1];
        }
        else
            frame[0] = x;
    }

    // A module's per-frame operation: its stereo form on both lanes of a StereoSample, its mono
    // form on the left channel alone.
    template <typename Module, typename Value>
    TSB_FORCE_INLINE static void tick(Module& module, Value& x) noexcept
    {
        if constexpr (std::is_same_v<Value, StereoSample>)
            module.tickStereo(x);
        else
            module.tickMono(x);
    }

    template <typename Shaper, typename Value>
    TSB_FORCE_INLINE static void shape(Shaper& shaper, Value& x) noexcept
    {
        if constexpr (std::is_same_v<Value, StereoSample>)
            shaper.processStereoInline(x);
        else
            shaper.processMonoInline(x);
    }

    // A ramped stage whose ramp has ended (Steady) skips the ramp check.
    template <bool Steady, typename Module, typename Value>
    TSB_FORCE_INLINE static void tickRamped(Module& module, Value& x) noexcept
    {
        if constexpr (!Steady)
            tick(module, x);
        else if constexpr (std::is_same_v<Value, StereoSample>)
            module.tickSteadyStereo(x);
        else
            module.tickSteadyMono(x);
    }

    // Each clipping stage keeps a limited copy of its input on a bypass branch, added back at
    // a tenth of its level.
    template <typename Value>
    TSB_FORCE_INLINE void clip(BMTransistorReplacedStage& transistor, OpampLimiter& limiter,
                               const Diode1TableReader& diode, Value& x) noexcept
    {
        Value bypass = x;
        tick(transistor, x);
        shape(limiter, bypass);
        shape(diode, x);
        x = x + bypassBranchGain * bypass;
    }

    // A host sample of the block as the stages see it, and back.
    template <int Channels>
    TSB_FORCE_INLINE static Sample<Channels> loadHost(float* const* channels, int n) noexcept
    {
        if constexpr (Channels == 2)
            return makeStereoSample(static_cast<double>(channels[0][n]), static_cast<double>(channels[1][n]));
        else
            return static_cast<double>(channels[0][n]);
    }

    template <int Channels>
    TSB_FORCE_INLINE static void storeHost(float* const* channels, int n, Sample<Channels> x) noexcept
    {
        if constexpr (Channels == 2)
        {
            channels[0][n] = static_cast<float>(x[0]);
            channels[1][n] = static_cast<float>(x[1]);
        }
        else
            channels[0][n] = static_cast<float>(x);
    }

    // The thirteen modules in five loops over the frames, of one to three modules each, each
    // loop in the form for a ramped stage whose ramp has ended when it has (no ramp check per
    // frame). Every module sees its frames in order, so the results are those of running the
    // thirteen modules frame by frame; but a short loop keeps the chain of operations that one
    // frame goes through short, so the processor overlaps many frames instead of waiting for
    // each to cross the whole circuit. The filters run as local copies written back
    // afterwards, so that their state stays in registers through a loop instead of going
    // through memory on every frame. Direct (at 1x): the first loop reads the host's samples
    // from channels at offset and the last writes its results there; otherwise all loops
    // work on the frames.
    template <int Channels, bool Direct>
    void runStages(Frame* frames, int count, float* const* channels, int offset) noexcept
    {
        if (SUS.isSteady())
            inputStages<Channels, true, Direct>(frames, count, channels, offset);
        else
            inputStages<Channels, false, Direct>(frames, count, channels, offset);
        clipper<Channels>(TR2, OL2, DIODE1, frames, count);
        clipper<Channels>(TR3, OL3, DIODE2, frames, count);
        if (TONE.isSteady())
            toneStage<Channels, true>(frames, count);
        else
            toneStage<Channels, false>(frames, count);
        if (LEVEL.isSteady())
            outputStages<Channels, true, Direct>(frames, count, channels, offset);
        else
            outputStages<Channels, false, Direct>(frames, count, channels, offset);
    }

    template <int Channels, bool Steady, bool Direct>
    void inputStages(Frame* frames, int count, float* const* channels, int offset) noexcept
    {
        BMTransistorReplacedStage tr1 = TR1;
        BMSustainStage sus = SUS;
        for (int j = 0; j < count; ++j)
        {
            Sample<Channels> x =
                Direct ? loadHost<Channels>(channels, offset + j) : load<Channels>(frames[j]);
            tick(tr1, x);
            shape(OL1, x);
            tickRamped<Steady>(sus, x);
            storeFrame<Channels>(frames[j], x);
        }
        TR1 = tr1;
        SUS = sus;
    }

    template <int Channels>
    void clipper(BMTransistorReplacedStage& transistor, OpampLimiter& limiter, const Diode1TableReader& diode,
                 Frame* frames, int count) noexcept
    {
        BMTransistorReplacedStage local = transistor;
        for (int j = 0; j < count; ++j)
        {
            Sample<Channels> x = load<Channels>(frames[j]);
            clip(local, limiter, diode, x);
            storeFrame<Channels>(frames[j], x);
        }
        transistor = local;
    }

    template <int Channels, bool Steady>
    void toneStage(Frame* frames, int count) noexcept
    {
        BMToneStage local = TONE;
        for (int j = 0; j < count; ++j)
        {
            Sample<Channels> x = load<Channels>(frames[j]);
            tickRamped<Steady>(local, x);
            storeFrame<Channels>(frames[j], x);
        }
        TONE = local;
    }

    template <int Channels, bool Steady, bool Direct>
    void outputStages(Frame* frames, int count, float* const* channels, int offset) noexcept
    {
        BMTransistorReplacedStage tr4 = TR4;
        BMLevelStage levelStage = LEVEL;
        for (int j = 0; j < count; ++j)
        {
            Sample<Channels> x = load<Channels>(frames[j]);
            tick(tr4, x);
            shape(OL4, x);
            tickRamped<Steady>(levelStage, x);
            if constexpr (Direct)
                storeHost<Channels>(channels, offset + j, outputGain * x);
            else
                storeFrame<Channels>(frames[j], outputGain * x);
        }
        TR4 = tr4;
        LEVEL = levelStage;
    }

    // Calls f on each of the thirteen modules in member order.
    template <typename Function>
    void forEachModule(Function&& f)
    {
        f(TR1);
        f(OL1);
        f(SUS);
        f(TR2);
        f(OL2);
        f(DIODE1);
        f(TR3);
        f(OL3);
        f(DIODE2);
        f(TONE);
        f(TR4);
        f(OL4);
        f(LEVEL);
    }

    static constexpr double bypassBranchGain = 0.1;
    static constexpr double outputGain = 0.4;

    int variant = 0;
    float sustain = 0.0f;
    float tone = 0.0f;
    float level = 0.0f;

    BMTransistorReplacedStage TR1;
    OpampLimiter OL1;
    BMSustainStage SUS;
    BMTransistorReplacedStage TR2;
    OpampLimiter OL2;
    Diode1TableReader DIODE1;
    BMTransistorReplacedStage TR3;
    OpampLimiter OL3;
    Diode1TableReader DIODE2;
    BMToneStage TONE;
    BMTransistorReplacedStage TR4;
    OpampLimiter OL4;
    BMLevelStage LEVEL;

    // Two pieces of oversampled frames, (left, right) each: one being up-sampled and run
    // through the stages while the other is down-sampled.
    static constexpr int maxFrames = 512;
    alignas(16) Frame work[2][maxFrames];
};
