#include "OversamplingBase.h"

OversamplingBase::OversamplingBase()
{
    OversamplingBase::clear();
    OversamplingBase::initialise();
}

int OversamplingBase::fadeLengthFor(int index) noexcept
{
    return 16384 * OversamplingLowpass::factorFor(index);
}

void OversamplingBase::prepare()
{
    clear();
    initialise();
}

void OversamplingBase::clear()
{
    lowpass.clear();
}

void OversamplingBase::initialise()
{
    fadeGain = 1.0;
}

void OversamplingBase::setOversamplingFactor(int index)
{
    requestedIndex = index;
}

void OversamplingBase::applyRateLimit()
{
    requestedIndex = OversamplingLowpass::limitFactorIndex(requestedIndex, hostRate);
    oversampledRate = OversamplingLowpass::oversampledRateFor(requestedIndex, hostRate);
    if (requestedIndex != lastChangeIndex)
    {
        lastChangeIndex = requestedIndex;
        fadeState = fadingOut;
        fadeOutLength = fadeLengthFor(appliedIndex);
        fadeInLength = fadeLengthFor(requestedIndex);
        fadeOutStep = 1.0 / fadeOutLength;
        fadeInStep = 1.0 / fadeInLength;
    }
}

void OversamplingBase::reinitialise()
{
    lowpass.loadCoefficients(requestedIndex);
    appliedIndex = requestedIndex;
    enabled = appliedIndex != 0;
    OversamplingBase::clear();
    fadeState = fadingIn;
}
