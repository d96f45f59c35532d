#include "SmoothVolumeFx.h"

#include "FloatBlock.h"
#include "RateBands.h"

SmoothVolumeFx::SmoothVolumeFx()
{
    SmoothVolumeFx::clear();
    SmoothVolumeFx::initialise();
}

void SmoothVolumeFx::setSampleRate(float rate)
{
    sampleRate = rate;
    rampLength = RateBands::rampLength(rate);
}

void SmoothVolumeFx::initialise()
{
    // Also forget the last target: otherwise a block processed right after initialise
    // with an unchanged target would run a zero-step ramp from gain 0 and jump to the
    // target only at its end, instead of applying the target at once.
    lastTarget = -1.0f;
    first = true;
    counter = 0;
    currentGain = 0.0f;
    step = 0.0f;
}

void SmoothVolumeFx::update()
{
    const float target = getTarget();
    if (first)
    {
        currentGain = target;
        first = false;
    }
    counter = 0;
    rampTarget = target;
    step = (1.0f / static_cast<float>(rampLength)) * (target - currentGain);
}

void SmoothVolumeFx::jumpToTarget() noexcept
{
    // The gain is established now, so the next target change glides instead of jumping.
    first = false;
    const float target = getTarget();
    lastTarget = target;
    rampTarget = target;
    currentGain = target;
    counter = static_cast<std::int16_t>(rampLength);
    step = 0.0f;
}

void SmoothVolumeFx::followTarget() noexcept
{
    const float target = getTarget();
    // Also true when either value is NaN.
    if (lastTarget != target)
    {
        update();
        lastTarget = rampTarget;
    }
}

void SmoothVolumeFx::processMono(float* samples, int numSamples)
{
    followTarget();
    int n = 0;
    for (; n < numSamples && counter < rampLength; ++n)
        samples[n] *= nextGain();
    FloatBlock::multiply(samples + n, numSamples - n, currentGain);
}

void SmoothVolumeFx::processStereo(float* left, float* right, int numSamples)
{
    followTarget();
    int n = 0;
    for (; n < numSamples && counter < rampLength; ++n)
    {
        const float gain = nextGain(); // one step per sample pair
        left[n] *= gain;
        right[n] *= gain;
    }
    FloatBlock::multiply(left + n, numSamples - n, currentGain);
    FloatBlock::multiply(right + n, numSamples - n, currentGain);
}
