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
}

void OversamplingAlignment::processStereo(float* left, float* right, int numSamples)
{
    if (appliedIndex < 1 || appliedIndex > OversamplingLowpass::maxFactorIndex)
        return;

    const int factor = OversamplingLowpass::factorFor(appliedIndex);
    const double gain = static_cast<double>(factor);
    for (int n = 0; n < numSamples; ++n)
    {
        // The sample times M, then M - 1 stuffed zeros; only the first decimated output is kept.
        double l = static_cast<double>(left[n]) * gain;
        double r = static_cast<double>(right[n]) * gain;
        lowpass.upStereo(l, r);
        lowpass.downStereo(l, r);
        left[n] = static_cast<float>(l);
        right[n] = static_cast<float>(r);
        for (int k = 1; k < factor; ++k)
        {
            l = 0.0;
            r = 0.0;
            lowpass.upStereo(l, r);
            lowpass.downStereo(l, r);
        }
    }
}

void OversamplingAlignment::processMono(float* samples, int numSamples)
{
    if (appliedIndex < 1 || appliedIndex > OversamplingLowpass::maxFactorIndex)
        return;

    const int factor = OversamplingLowpass::factorFor(appliedIndex);
    const double gain = static_cast<double>(factor);
    for (int n = 0; n < numSamples; ++n)
    {
        double x = static_cast<double>(samples[n]) * gain;
        lowpass.upMono(x);
        lowpass.downMono(x);
        samples[n] = static_cast<float>(x);
        for (int k = 1; k < factor; ++k)
        {
            x = 0.0;
            lowpass.upMono(x);
            lowpass.downMono(x);
        }
    }
}
