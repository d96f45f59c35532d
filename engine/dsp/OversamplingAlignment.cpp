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
        double l = static_cast<double>(left[n]) * gain;
        double r = static_cast<double>(right[n]) * gain;
        lowpass.upStereo(l, r);
        lowpass.downStereo(l, r);
        left[n] = static_cast<float>(l);
        right[n] = static_cast<float>(r);
        // The stuffed zeros still have to pass both filters; their decimated outputs are dropped.
        for (int k = 1; k < factor; ++k)
        {
            double zl = 0.0;
            double zr = 0.0;
            lowpass.upStereo(zl, zr);
            lowpass.downStereo(zl, zr);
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
            double z = 0.0;
            lowpass.upMono(z);
            lowpass.downMono(z);
        }
    }
}
