#pragma once

#include "FxModuleBase.h"

#include <atomic>
#include <cstdint>

// Block gain that glides linearly to each new target over a fixed number of samples
// (about 46 ms at every rate band) and lands on the target bit for bit. The target may be
// set from another thread; it is read once at the start of a block.
class SmoothVolumeFx final : public FxModuleBase
{
public:
    SmoothVolumeFx();

    void setSampleRate(float rate) override;
    void clear() override {}
    void initialise() override;
    // Starts a ramp from the current gain to the target (the very first one jumps).
    void update() override;
    void processStereo(float* left, float* right, int numSamples) override;
    void processMono(float* samples, int numSamples) override;

    void setTarget(float gain) noexcept { targetGain.store(gain, std::memory_order_relaxed); }
    float getTarget() const noexcept { return targetGain.load(std::memory_order_relaxed); }
    void jumpToTarget() noexcept;

    float getCurrentGain() const noexcept { return currentGain; }
    int getRampLength() const noexcept { return rampLength; }
    bool isRamping() const noexcept { return counter < rampLength; }

private:
    // Starts a ramp when the target moved since the last block; returns the gain of the
    // first sample that no longer ramps.
    void followTarget() noexcept;
    // One ramp step: advances the gain and snaps it onto the target on the last step.
    float nextGain() noexcept
    {
        if (counter < rampLength)
        {
            currentGain += step;
            ++counter;
            if (counter == rampLength)
                currentGain = rampTarget;
        }
        return currentGain;
    }

    float currentGain = 0.0f;
    std::atomic<float> targetGain{0.0f};
    float lastTarget = -1.0f;
    // The target the running ramp was computed for. The ramp ends exactly there even if the
    // target moves during the block; the move starts a new ramp at the next block instead
    // of a jump in the middle of this one.
    float rampTarget = 0.0f;
    float step = 0.0f;
    std::int16_t counter = 0;
    bool first = true;
    int rampLength = 2048;
};
