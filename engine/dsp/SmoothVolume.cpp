/*
 * Sets up the linear gain ramp that nextGain walks: startRamp spreads the gap between the current
 * and target gains over rampLength steps, and the first ramp after resetRamp starts at the target,
 * so it applies the target at once.
 */
#include "SmoothVolume.h"

#include "RateBands.h"

SmoothVolume::SmoothVolume()
{
    resetRamp();
}

void SmoothVolume::setSampleRate(float rate)
{
    sampleRate = rate;
    rampLength = RateBands::rampLength(rate);
    rampLengthDouble = static_cast<double>(rampLength);
}

void SmoothVolume::resetRamp() noexcept
{
    first = true;
    counter = 0;
    currentGain = 0.0;
    step = 0.0;
}

void SmoothVolume::startRamp() noexcept
{
    if (first)
    {
        currentGain = targetGain;
        first = false;
    }
    counter = 0;
    // With rampLength 2048, current 0.5 and target 1.0, step is 0.5/2048; nextGain adds it once
    // per sample and snaps onto targetGain on the last step.
    step = (1.0 / rampLengthDouble) * (targetGain - currentGain);
}

void SmoothVolume::jumpToTarget() noexcept
{
    // The gain is established now, so the next target change glides instead of jumping.
    first = false;
    counter = static_cast<std::int16_t>(rampLength);
    currentGain = targetGain;
    step = 0.0;
}
