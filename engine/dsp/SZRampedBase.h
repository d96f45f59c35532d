#pragma once

#include "CompilerHints.h"
#include "RateBands.h"
#include "SZBase.h"
#include "StereoSample.h"

#include <cstdint>

// Bilinear filter that glides its coefficients linearly to each new prototype over a
// rate-dependent number of samples (about 46 ms at 44.1 kHz), so that moving a control does
// not click. The first prototype after initialise applies at once. Once the ramp is done the
// per-sample cost is a single well-predicted comparison.
template <std::size_t Order>
class SZRampedBase : public SZBase
{
public:
    // Left and right run as the two lanes of one section.
    using Section = DirectFormOne<Order, StereoSample>;
    using Coefficients = typename Section::Coefficients;

    SZRampedBase()
    {
        SZRampedBase::clear();
        SZRampedBase::initialise();
    }

    // A ramp in progress keeps its increments and simply ends at the new length.
    void setSampleRate(float rate) final
    {
        SZBase::setSampleRate(rate);
        setRampLength(RateBands::rampLength(rate));
    }

    void clear() final { channels.clear(); }

    void initialise() final
    {
        first = true;
        counter = 0;
        target = {};
        inUse = {};
        increment = {};
    }

    void restart() final {}

    // A call during a ramp starts a new full-length ramp from the coefficients reached so far.
    void setAnalogCoefficients(const double* den, const double* num) final
    {
        if (!transform<Order>(den, num, sampleRate, target))
            return;

        if (first)
        {
            inUse = target;
            first = false;
        }
        for (std::size_t k = 0; k < inUse.b.size(); ++k)
            increment.b[k] = (target.b[k] - inUse.b[k]) / rampLengthAsDouble;
        for (std::size_t k = 0; k < inUse.a.size(); ++k)
            increment.a[k] = (target.a[k] - inUse.a[k]) / rampLengthAsDouble;
        counter = 0;
    }

    void processStereo(double& l, double& r) final { tickStereo(l, r); }
    void processMono(double& sample) final { tickMono(sample); }

    // One ramp step per call, shared by both channels.
    void tickStereo(double& l, double& r) noexcept
    {
        StereoSample x = makeStereoSample(l, r);
        tickStereo(x);
        l = x[0];
        r = x[1];
    }

    void tickStereo(StereoSample& x) noexcept
    {
        if (TSB_UNLIKELY(counter < rampLength))
            advanceRamp();
        x = channels.processGuarded(inUse, x);
    }

    // The left channel only; the right one keeps its history.
    void tickMono(double& sample) noexcept
    {
        if (TSB_UNLIKELY(counter < rampLength))
            advanceRamp();
        sample = channels.processGuardedLane(inUse, 0, sample);
    }

    // True once a ramp has ended; it stays true until new coefficients arrive, so a block
    // that starts steady can run the ticks below, which leave the ramp check out and let the
    // compiler hold the coefficients fixed.
    bool isSteady() const noexcept { return counter >= rampLength; }
    void tickSteadyStereo(StereoSample& x) noexcept { x = channels.processGuarded(inUse, x); }
    void tickSteadyMono(double& sample) noexcept { sample = channels.processGuardedLane(inUse, 0, sample); }

private:
    void setRampLength(int length) noexcept
    {
        rampLength = length;
        rampLengthAsDouble = static_cast<double>(length);
    }

    // Not snapped to the target at the end: the sum of the increments equals it up to rounding.
    void advanceRamp() noexcept
    {
        for (std::size_t k = 0; k < inUse.b.size(); ++k)
            inUse.b[k] += increment.b[k];
        for (std::size_t k = 0; k < inUse.a.size(); ++k)
            inUse.a[k] += increment.a[k];
        ++counter;
    }

    Coefficients target;
    Coefficients inUse;
    Coefficients increment;
    Section channels;
    std::int16_t counter = 0;
    bool first = true;
    int rampLength = 2048;
    double rampLengthAsDouble = 2048.0;
};
