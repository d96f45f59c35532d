/*
 * Keeps the requested and applied factor apart. setOversamplingFactor and applyRateLimit only
 * adjust the request and its rate, and reinitialise makes that request current.
 */
#include "OversamplingBase2.h"

OversamplingBase2::OversamplingBase2()
{
    OversamplingBase2::clear();
    OversamplingBase2::initialise();
}

void OversamplingBase2::prepare()
{
    clear();
    initialise();
}

void OversamplingBase2::clear()
{
    lowpass.clear();
}

void OversamplingBase2::initialise() {}

void OversamplingBase2::setOversamplingFactor(int index)
{
    requestedIndex = index;
}

void OversamplingBase2::applyRateLimit()
{
    requestedIndex = OversamplingLowpass::limitFactorIndex(requestedIndex, hostRate);
    // Example: index 2 at 44100 Hz stays 2, giving 4 x 44100 = 176400 Hz.
    oversampledRate = OversamplingLowpass::oversampledRateFor(requestedIndex, hostRate);
}

void OversamplingBase2::reinitialise()
{
    lowpass.loadCoefficients(requestedIndex);
    appliedIndex = requestedIndex;
    // Index 0 (1x) switches the filters off, so samples pass through them unchanged.
    enabled = appliedIndex != 0;
    // Only the filter histories: a chain deriving from this class clears its own modules
    // separately.
    OversamplingBase2::clear();
}
