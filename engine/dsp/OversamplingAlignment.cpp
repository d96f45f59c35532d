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
    appliedIndex = OversamplingLowpass::limitFactorIndex(requestedIndex, sampleRate);
    lowpass.loadCoefficients(appliedIndex);
    gain = static_cast<double>(OversamplingLowpass::factorFor(appliedIndex));
}

void OversamplingAlignment::processStereo(float* left, float* right, int numSamples)
{
    if (appliedIndex < 1 || appliedIndex > OversamplingLowpass::maxFactorIndex)
        return;

    const int factor = OversamplingLowpass::factorFor(appliedIndex);
    for (int n = 0; n < numSamples; ++n)
        for (int k = 0; k < factor; ++k)
            processFrameStereo(left, right, n, k);
}

void OversamplingAlignment::processMono(float* samples, int numSamples)
{
    if (appliedIndex < 1 || appliedIndex > OversamplingLowpass::maxFactorIndex)
        return;

    const int factor = OversamplingLowpass::factorFor(appliedIndex);
    for (int n = 0; n < numSamples; ++n)
        for (int k = 0; k < factor; ++k)
            processFrameMono(samples, n, k);
}
