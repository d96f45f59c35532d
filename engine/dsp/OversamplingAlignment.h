#pragma once

#include "CompilerHints.h"
#include "FxModuleBase.h"
#include "OversamplingLowpass.h"

// Gives the dry signal the same delay and colouring as the oversampled wet path: each
// sample is zero-stuffed to the oversampled rate, run through the same up- and
// down-sampling low-pass pair as the chain (without the chain in between) and decimated
// by keeping the first of every M samples. At 1x the block is left untouched.
class OversamplingAlignment final : public FxModuleBase
{
public:
    OversamplingAlignment();

    void clear() override;
    void initialise() override;
    // Applies the requested factor, lowered as the host rate demands, and loads its filters.
    void update() override;
    void processStereo(float* left, float* right, int numSamples) override;
    void processMono(float* samples, int numSamples) override;

    // The up- and down-sampling filters, for an owner that steps them together with filters
    // of its own at the same factor (BMAllstages::processWithDryPath).
    OversamplingLowpass& filters() noexcept { return lowpass; }

    void setOversamplingFactor(int index) noexcept { requestedIndex = index; }
    int getRequestedIndex() const noexcept { return requestedIndex; }
    int getAppliedIndex() const noexcept { return appliedIndex; }

private:
    // Oversampled frame Phase (0..M-1) of sample n of the block, M being the applied factor.
    template <int M, int Phase>
    TSB_FORCE_INLINE void processFrameStereo(float* left, float* right, int n) noexcept
    {
        double l = Phase == 0 ? static_cast<double>(left[n]) * M : 0.0;
        double r = Phase == 0 ? static_cast<double>(right[n]) * M : 0.0;
        lowpass.upStuffedStereo<M, Phase>(l, r);
        lowpass.downPhasedStereo<M, Phase>(l, r);
        if constexpr (Phase == 0)
        {
            left[n] = static_cast<float>(l);
            right[n] = static_cast<float>(r);
        }
    }

    template <int M, int Phase>
    TSB_FORCE_INLINE void processFrameMono(float* samples, int n) noexcept
    {
        double x = Phase == 0 ? static_cast<double>(samples[n]) * M : 0.0;
        lowpass.upStuffedMono<M, Phase>(x);
        lowpass.downPhasedMono<M, Phase>(x);
        if constexpr (Phase == 0)
            samples[n] = static_cast<float>(x);
    }

    // At 1x (or an index outside 0..3) nothing is done.
    template <int Channels>
    void runAtAppliedFactor(float* left, float* right, int numSamples) noexcept;
    template <int M, int Channels>
    void run(float* left, float* right, int numSamples) noexcept;

    int requestedIndex = 0;
    int appliedIndex = 0;
    OversamplingLowpass lowpass;
};
