/*
 * Adds fades around the factor switch of the wrapped chain. applyRateLimit spots a new request and
 * starts the fade-out. The owner then calls reinitialise, which switches the filters and starts
 * the fade-in.
 */
#include "OversamplingBase.h"

OversamplingBase::OversamplingBase()
{
    // Qualified calls name this class's versions; a constructor cannot reach subclass overrides
    // anyway.
    OversamplingBase::clear();
    OversamplingBase::initialise();
}

int OversamplingBase::fadeLengthFor(int index) noexcept
{
    // Example: index 2 (4x) gives 65536 oversampled samples, which is 16384 host samples. An index
    // outside the known range counts as 1x.
    return 16384 * OversamplingLowpass::factorFor(index);
}

void OversamplingBase::prepare()
{
    clear();
    initialise();
}

void OversamplingBase::clear()
{
    chain.clear();
}

void OversamplingBase::initialise()
{
    chain.initialise();
    fadeGain = 1.0;
}

void OversamplingBase::setOversamplingFactor(int index)
{
    chain.setOversamplingFactor(index);
}

void OversamplingBase::applyRateLimit()
{
    chain.applyRateLimit();
    const int requestedIndex = chain.getRequestedIndex();
    if (requestedIndex != lastChangeIndex)
    {
        lastChangeIndex = requestedIndex;
        fadeState = fadingOut;
        // The fade-out runs at the factor still applied, and the fade-in at the newly requested
        // one.
        fadeOutLength = fadeLengthFor(chain.getAppliedIndex());
        fadeInLength = fadeLengthFor(requestedIndex);
        fadeOutStep = 1.0 / fadeOutLength;
        fadeInStep = 1.0 / fadeInLength;
    }
}

void OversamplingBase::reinitialise()
{
    chain.reinitialise();
    fadeState = fadingIn;
}
