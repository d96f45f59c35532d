#pragma once

#include "CommonBase.h"

#include <cstdint>

// Per-sample, double-precision sibling of SmoothVolumeFx. It does not watch its target:
// the owner calls startRamp after setTarget.
class SmoothVolume final : public CommonBase
{
public:
    SmoothVolume();

    void setSampleRate(float rate) override;
    void reset() override { resetRamp(); }
    void processStereo(double& left, double& right) override { processStereoInline(left, right); }
    void processMono(double& sample) override { processMonoInline(sample); }

    // Back to the initial state: gain 0, and the next ramp jumps straight to its target.
    void resetRamp() noexcept;
    void setTarget(float gain) noexcept { targetGain = static_cast<double>(gain); }
    void startRamp() noexcept;
    void jumpToTarget() noexcept;

    double getCurrentGain() const noexcept { return currentGain; }
    int getRampLength() const noexcept { return rampLength; }

    void processMonoInline(double& sample) noexcept { sample *= nextGain(); }
    void processStereoInline(double& left, double& right) noexcept
    {
        const double gain = nextGain(); // one step per sample pair
        left *= gain;
        right *= gain;
    }

private:
    double nextGain() noexcept
    {
        if (counter < rampLength)
        {
            currentGain += step;
            ++counter;
            if (counter == rampLength)
                currentGain = targetGain;
        }
        return currentGain;
    }

    double currentGain = 0.0;
    double targetGain = 0.0;
    double step = 0.0;
    std::int16_t counter = 0;
    bool first = true;
    int rampLength = 2048;
    double rampLengthDouble = 2048.0;
};
