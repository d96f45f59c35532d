#pragma once

#include "BMLevelStage.h"
#include "BMSustainStage.h"
#include "BMToneStage.h"
#include "BMTransistorReplacedStage.h"
#include "Diode1TableReader.h"
#include "FxModuleBase.h"
#include "OpampLimiter.h"
#include "OversamplingBase2.h"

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
    // 1, 2, 4 or 8 for the applied factor index, 0 for an index outside 0..3.
    int factorForAppliedIndex() const noexcept
    {
        return appliedIndex >= 0 && appliedIndex <= 3 ? 1 << appliedIndex : 0;
    }

    // One host sample through the circuit at M times the rate: the sample scaled by M, then
    // M - 1 zeros; only the output of the first pass is kept. The values live in locals so
    // that the compiler can keep them in registers across the thirteen modules.
    template <int M>
    void hostSampleStereo(double& left, double& right) noexcept
    {
        double l = left * static_cast<double>(M);
        double r = right * static_cast<double>(M);
        tickStereo<M != 1>(l, r);
        left = l;
        right = r;
        for (int k = 1; k < M; ++k)
        {
            double zeroLeft = 0.0;
            double zeroRight = 0.0;
            tickStereo<true>(zeroLeft, zeroRight);
        }
    }

    template <int M>
    void hostSampleMono(double& x) noexcept
    {
        double v = x * static_cast<double>(M);
        tickMono<M != 1>(v);
        x = v;
        for (int k = 1; k < M; ++k)
        {
            double zero = 0.0;
            tickMono<true>(zero);
        }
    }

    template <int M>
    void runStereo(float* left, float* right, int numSamples) noexcept
    {
        for (int n = 0; n < numSamples; ++n)
        {
            double l = static_cast<double>(left[n]);
            double r = static_cast<double>(right[n]);
            hostSampleStereo<M>(l, r);
            left[n] = static_cast<float>(l);
            right[n] = static_cast<float>(r);
        }
    }

    template <int M>
    void runMono(float* samples, int numSamples) noexcept
    {
        for (int n = 0; n < numSamples; ++n)
        {
            double x = static_cast<double>(samples[n]);
            hostSampleMono<M>(x);
            samples[n] = static_cast<float>(x);
        }
    }

    // One oversampled sample through the circuit. Each clipping stage keeps a limited copy
    // of its input on a bypass branch that is added back at a tenth of its level. The
    // resampling filters run only when oversampling (at 1x they pass samples unchanged).
    template <bool Resampling>
    void tickStereo(double& left, double& right) noexcept
    {
        if constexpr (Resampling)
            lowpass.upStereo(left, right);
        TR1.tickStereo(left, right);
        OL1.processStereoInline(left, right);
        SUS.tickStereo(left, right);

        double bypassLeft = left;
        double bypassRight = right;
        TR2.tickStereo(left, right);
        OL2.processStereoInline(bypassLeft, bypassRight);
        DIODE1.processStereoInline(left, right);
        left = left + bypassBranchGain * bypassLeft;
        right = right + bypassBranchGain * bypassRight;

        bypassLeft = left;
        bypassRight = right;
        TR3.tickStereo(left, right);
        OL3.processStereoInline(bypassLeft, bypassRight);
        DIODE2.processStereoInline(left, right);
        left = left + bypassBranchGain * bypassLeft;
        right = right + bypassBranchGain * bypassRight;

        TONE.tickStereo(left, right);
        TR4.tickStereo(left, right);
        OL4.processStereoInline(left, right);
        LEVEL.tickStereo(left, right);

        left = outputGain * left;
        right = outputGain * right;
        if constexpr (Resampling)
            lowpass.downStereo(left, right);
    }

    template <bool Resampling>
    void tickMono(double& x) noexcept
    {
        if constexpr (Resampling)
            lowpass.upMono(x);
        TR1.tickMono(x);
        OL1.processMonoInline(x);
        SUS.tickMono(x);

        double bypass = x;
        TR2.tickMono(x);
        OL2.processMonoInline(bypass);
        DIODE1.processMonoInline(x);
        x = x + bypassBranchGain * bypass;

        bypass = x;
        TR3.tickMono(x);
        OL3.processMonoInline(bypass);
        DIODE2.processMonoInline(x);
        x = x + bypassBranchGain * bypass;

        TONE.tickMono(x);
        TR4.tickMono(x);
        OL4.processMonoInline(x);
        LEVEL.tickMono(x);

        x = outputGain * x;
        if constexpr (Resampling)
            lowpass.downMono(x);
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
};
