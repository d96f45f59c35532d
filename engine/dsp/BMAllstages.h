#pragma once

#include "BMLevelStage.h"
#include "BMSustainStage.h"
#include "BMToneStage.h"
#include "BMTransistorReplacedStage.h"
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

    // As processStereo / processMono at a factor M of 2, 4 or 8, calling alongside(n, k) for
    // every oversampled frame k (0..M-1) of every host sample n, in order, in the loop that
    // runs the resampling filters. Those filters are long recursions that leave the
    // processor idle between their steps; other independent recursions stepped alongside
    // them fill that time. Returns false, processing nothing, at any other factor.
    template <int Channels, typename Alongside>
    bool processAlongside(float* const* channels, int numSamples, Alongside&& alongside) noexcept
    {
        float* const used[2] = {channels[0], channels[Channels - 1]};
        switch (factorForAppliedIndex())
        {
        case 2:
            run<2, Channels>(used, numSamples, alongside);
            return true;
        case 4:
            run<4, Channels>(used, numSamples, alongside);
            return true;
        case 8:
            run<8, Channels>(used, numSamples, alongside);
            return true;
        default:
            return false;
        }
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
        switch (factorForAppliedIndex())
        {
        case 1:
            hostSampleStereo<1>(left, right);
            break;
        case 2:
            hostSampleStereo<2>(left, right);
            break;
        case 4:
            hostSampleStereo<4>(left, right);
            break;
        case 8:
            hostSampleStereo<8>(left, right);
            break;
        default:
            break;
        }
    }

private:
    using Frame = double[2];

    // 1, 2, 4 or 8 for the applied factor index, 0 for an index outside 0..3.
    int factorForAppliedIndex() const noexcept
    {
        return appliedIndex >= 0 && appliedIndex <= 3 ? 1 << appliedIndex : 0;
    }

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
    // alongside(n, k), if given, runs once for oversampled frame k of host sample n, in order,
    // in the up-sampling loop.
    template <int M, int Channels, typename Alongside = void (*)(int, int)>
    void run(float* const* channels, int numSamples, Alongside&& alongside = [](int, int) {}) noexcept
    {
        constexpr int hostPiece = maxFrames / M;
        int waiting = 0; // host samples of the previous piece still to be down-sampled
        float* waitingOutput[2] = {nullptr, nullptr};
        Frame* previous = work[1];
        for (int offset = 0; offset < numSamples; offset += hostPiece)
        {
            Frame* const current = previous == work[0] ? work[1] : work[0];
            const int length = std::min(hostPiece, numSamples - offset);
            for (int n = 0; n < length; ++n)
            {
                for (int c = 0; c < Channels; ++c)
                {
                    current[n * M][c] = static_cast<double>(channels[c][offset + n]) * static_cast<double>(M);
                    for (int k = 1; k < M; ++k)
                        current[n * M + k][c] = 0.0;
                }
            }

            if constexpr (M == 1)
            {
                runStages<Channels>(current, length);
                store<1, Channels>(current, channels, offset, length);
            }
            else
            {
                resample<Channels>(current, length * M, previous, waiting * M,
                                   [&alongside, offset](int j) __attribute__((always_inline))
                                   { alongside(offset + j / M, j % M); });
                if (waiting > 0)
                    store<M, Channels>(previous, waitingOutput, 0, waiting);
                runStages<Channels>(current, length * M);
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
                resample<Channels>(previous, 0, previous, waiting * M);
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
        for (int k = 1; k < M; ++k)
            frames[k][0] = frames[k][1] = 0.0;
        if constexpr (M != 1)
            resample<2>(frames, M, frames, 0);
        runStages<2>(frames, M);
        if constexpr (M != 1)
            resample<2>(frames, 0, frames, M);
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

    // Up-samples `up` frames and down-samples `down` frames, in one loop while both last.
    // alongside(j) runs with the up-sampling of frame j.
    template <int Channels, typename Alongside = void (*)(int)>
    void resample(Frame* upFrames, int up, Frame* downFrames, int down,
                  Alongside&& alongside = [](int) {}) noexcept
    {
        const int both = std::min(up, down);
        for (int j = 0; j < both; ++j)
        {
            filterUp<Channels>(upFrames[j]);
            alongside(j);
            filterDown<Channels>(downFrames[j]);
        }
        for (int j = both; j < up; ++j)
        {
            filterUp<Channels>(upFrames[j]);
            alongside(j);
        }
        for (int j = both; j < down; ++j)
            filterDown<Channels>(downFrames[j]);
    }

    template <int Channels>
    void filterUp(Frame& x) noexcept
    {
        if constexpr (Channels == 2)
            lowpass.upStereo(x[0], x[1]);
        else
            lowpass.upMono(x[0]);
    }

    template <int Channels>
    void filterDown(Frame& x) noexcept
    {
        if constexpr (Channels == 2)
            lowpass.downStereo(x[0], x[1]);
        else
            lowpass.downMono(x[0]);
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

    template <typename Module>
    __attribute__((always_inline)) static void tick(Module& module, StereoSample& x) noexcept
    {
        module.tickStereo(x);
    }

    template <typename Module>
    __attribute__((always_inline)) static void tick(Module& module, double& x) noexcept
    {
        module.tickMono(x);
    }

    template <typename Shaper>
    __attribute__((always_inline)) static void shape(Shaper& shaper, StereoSample& x) noexcept
    {
        shaper.processStereoInline(x);
    }

    template <typename Shaper>
    __attribute__((always_inline)) static void shape(Shaper& shaper, double& x) noexcept
    {
        shaper.processMonoInline(x);
    }

    template <bool Steady, typename Module>
    __attribute__((always_inline)) static void tickRamped(Module& module, StereoSample& x) noexcept
    {
        if constexpr (Steady)
            module.tickSteadyStereo(x);
        else
            module.tickStereo(x);
    }

    template <bool Steady, typename Module>
    __attribute__((always_inline)) static void tickRamped(Module& module, double& x) noexcept
    {
        if constexpr (Steady)
            module.tickSteadyMono(x);
        else
            module.tickMono(x);
    }

    // Calls loop with std::true_type when the ramped stage is steady for the whole run.
    template <typename Ramped, typename Loop>
    static void withRampState(const Ramped& stage, Loop&& loop)
    {
        if (stage.isSteady())
            loop(std::true_type{});
        else
            loop(std::false_type{});
    }

    // The thirteen modules in three loops of a few modules each. The filters run as local
    // copies written back afterwards, so that their state stays in registers through a loop
    // instead of going through memory on every frame. Each clipping stage keeps a limited
    // copy of its input on a bypass branch, added back at a tenth of its level.
    template <int Channels>
    void runStages(Frame* frames, int count) noexcept
    {
        using Value = Sample<Channels>;
        const auto clip = [](auto& transistor, OpampLimiter& limiter, const Diode1TableReader& diode,
                             Value& x) __attribute__((always_inline))
        {
            Value bypass = x;
            tick(transistor, x);
            shape(limiter, bypass);
            shape(diode, x);
            x = x + bypassBranchGain * bypass;
        };
        withRampState(SUS,
                      [&](auto steady) __attribute__((flatten))
                      {
                          BMTransistorReplacedStage tr1 = TR1;
                          BMSustainStage sus = SUS;
                          BMTransistorReplacedStage tr2 = TR2;
                          for (int j = 0; j < count; ++j)
                          {
                              Value x = load<Channels>(frames[j]);
                              tick(tr1, x);
                              shape(OL1, x);
                              tickRamped<decltype(steady)::value>(sus, x);
                              clip(tr2, OL2, DIODE1, x);
                              storeFrame<Channels>(frames[j], x);
                          }
                          TR1 = tr1;
                          SUS = sus;
                          TR2 = tr2;
                      });
        withRampState(TONE,
                      [&](auto steady) __attribute__((flatten))
                      {
                          BMTransistorReplacedStage tr3 = TR3;
                          BMToneStage toneStage = TONE;
                          for (int j = 0; j < count; ++j)
                          {
                              Value x = load<Channels>(frames[j]);
                              clip(tr3, OL3, DIODE2, x);
                              tickRamped<decltype(steady)::value>(toneStage, x);
                              storeFrame<Channels>(frames[j], x);
                          }
                          TR3 = tr3;
                          TONE = toneStage;
                      });
        withRampState(LEVEL,
                      [&](auto steady) __attribute__((flatten))
                      {
                          BMTransistorReplacedStage tr4 = TR4;
                          BMLevelStage levelStage = LEVEL;
                          for (int j = 0; j < count; ++j)
                          {
                              Value x = load<Channels>(frames[j]);
                              tick(tr4, x);
                              shape(OL4, x);
                              tickRamped<decltype(steady)::value>(levelStage, x);
                              storeFrame<Channels>(frames[j], outputGain * x);
                          }
                          TR4 = tr4;
                          LEVEL = levelStage;
                      });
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
