/*
 * Matches the dry path's delay at the host rate. update limits the requested factor to the rate
 * and loads the matching filters. Each block then runs every host sample through M oversampled
 * frames. The factor is chosen at run time but becomes a compile-time M and phase, so the
 * per-frame code is specialised for each factor.
 */
#include "OversamplingAlignment.h"

OversamplingAlignment::OversamplingAlignment()
{
    sampleRate = 44100.0f;
}

void OversamplingAlignment::clear()
{
    lowpass.clear();
}

void OversamplingAlignment::initialise()
{
    lowpass.zeroCoefficients();
}

void OversamplingAlignment::update()
{
    // Example: index 3 (8x) at a 96000 Hz host is lowered to 2 (4x), since rates from 68100 up to
    // 136200 allow at most index 2.
    appliedIndex = OversamplingLowpass::limitFactorIndex(requestedIndex, sampleRate);
    lowpass.loadCoefficients(appliedIndex);
}

template <int M, int Channels>
void OversamplingAlignment::run(float* left, float* right, int numSamples) noexcept
{
    // Each host sample n takes M frames, phase 0 to M-1. Only phase 0 carries the input, scaled by
    // M, and writes the filtered result back.
    for (int n = 0; n < numSamples; ++n)
        forEachPhase<M>(
            [&](auto phase)
            {
                if constexpr (Channels == 2)
                    processFrameStereo<M, decltype(phase)::value>(left, right, n);
                else
                    processFrameMono<M, decltype(phase)::value>(left, n);
            });
}

template <int Channels>
void OversamplingAlignment::runAtAppliedFactor(float* left, float* right, int numSamples) noexcept
{
    withFactorOf(appliedIndex,
                 [&](auto factor)
                 {
                     constexpr int M = decltype(factor)::value;
                     // At 1x the block is skipped, which leaves the dry signal undelayed.
                     if constexpr (M != 1)
                         run<M, Channels>(left, right, numSamples);
                 });
}

void OversamplingAlignment::processStereo(float* left, float* right, int numSamples)
{
    runAtAppliedFactor<2>(left, right, numSamples);
}

void OversamplingAlignment::processMono(float* samples, int numSamples)
{
    // The same buffer is passed twice; the mono run only reads and writes the first pointer.
    runAtAppliedFactor<1>(samples, samples, numSamples);
}
