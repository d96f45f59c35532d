#pragma once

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

    void setOversamplingFactor(int index) noexcept { requestedIndex = index; }
    int getRequestedIndex() const noexcept { return requestedIndex; }
    int getAppliedIndex() const noexcept { return appliedIndex; }

private:
    int requestedIndex = 0;
    int appliedIndex = 0;
    OversamplingLowpass lowpass;
};
