#pragma once

#include "OversamplingLowpass.h"

// The oversampling low-pass in its plainest form: shift registers moved element by element
// and the step written out term by term, in the product's order of addition (the numerator
// and the guard, minus the feedback terms from y14 to y3, then y2's and y1's terms). The
// product must match it bit for bit.
class ReferenceLowpass
{
public:
    explicit ReferenceLowpass(const OversamplingLowpass& source)
    {
        for (int k = 0; k < 15; ++k)
        {
            b[k] = source.numerator(k);
            a[k] = source.denominator(k);
        }
    }

    double step(double input)
    {
        for (int k = 14; k > 0; --k)
            x[k] = x[k - 1];
        x[0] = input;
        const double feedForward = b[0] * (x[0] + x[14]) + b[1] * (x[1] + x[13]) + b[2] * (x[2] + x[12]) +
                                   b[3] * (x[3] + x[11]) + b[4] * (x[4] + x[10]) + b[5] * (x[5] + x[9]) +
                                   b[6] * (x[6] + x[8]) + b[7] * x[7];
        const double older = a[14] * y[14] + a[13] * y[13] + a[12] * y[12] + a[11] * y[11] + a[10] * y[10] +
                             a[9] * y[9] + a[8] * y[8] + a[7] * y[7] + a[6] * y[6] + a[5] * y[5] +
                             a[4] * y[4] + a[3] * y[3];
        const double v = ((((feedForward + 1e-20) - older) - a[2] * y[2]) - a[1] * y[1]) - 1e-20;
        for (int k = 14; k > 1; --k)
            y[k] = y[k - 1];
        y[1] = v;
        return v;
    }

private:
    double b[15] = {};
    double a[15] = {};
    double x[15] = {};
    double y[15] = {}; // y[1..14]: previous outputs
};

// Up- and down-sampling filter pair of one channel, as the dry path runs it: the sample
// times M, then M - 1 zeros, both filters on each, keeping the first down-sampled value.
class ReferenceAlignmentChannel
{
public:
    ReferenceAlignmentChannel(const OversamplingLowpass& source, int oversamplingFactor)
        : up(source), down(source), factor(oversamplingFactor)
    {
    }

    float process(float sample)
    {
        const double kept = down.step(up.step(static_cast<double>(sample) * factor));
        for (int k = 1; k < factor; ++k)
            down.step(up.step(0.0));
        return static_cast<float>(kept);
    }

private:
    ReferenceLowpass up;
    ReferenceLowpass down;
    int factor;
};
