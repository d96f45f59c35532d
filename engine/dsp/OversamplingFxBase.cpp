/*
 * Manages the factor of an oversampled block effect. A request is only stored, and update limits
 * it to the module's rate and loads the filters.
 */
#include "OversamplingFxBase.h"

OversamplingFxBase::OversamplingFxBase()
{
    OversamplingFxBase::clear();
    OversamplingFxBase::initialise();
}

void OversamplingFxBase::clear()
{
    lowpass.clear();
}

void OversamplingFxBase::initialise()
{
    factorIndex = 0;
    // Starts at 1x with zeroed coefficients, so the filters are bypassed until update.
    enabled = false;
    lowpass.zeroCoefficients();
}

void OversamplingFxBase::update()
{
    factorIndex = OversamplingLowpass::limitFactorIndex(factorIndex, sampleRate);
    enabled = factorIndex != 0;
    // At 1x the old coefficients stay, since disabled filters are never run.
    if (enabled)
        lowpass.loadCoefficients(factorIndex);
}

void OversamplingFxBase::setOversamplingFactor(int index)
{
    factorIndex = index;
}
