#pragma once

#include "SZBase.h"
#include "StereoSample.h"

// Bilinear filter that takes new coefficients at once and keeps its history across the
// change. processStereo/processMono forward to the inline tickStereo/tickMono, which an owner
// holding the filter by value can call directly.
template <std::size_t Order>
class SZSwitchedBase : public SZBase
{
public:
    // Left and right run as the two lanes of one section.
    using Section = DirectFormOne<Order, StereoSample>;

    SZSwitchedBase()
    {
        SZSwitchedBase::clear();
        SZSwitchedBase::initialise();
    }

    void clear() final { channels.clear(); }

    // Numerator 0: silent until the first prototype arrives.
    void initialise() final { coefficients = {}; }

    void restart() final {}

    void setAnalogCoefficients(const double* den, const double* num) final
    {
        transform<Order>(den, num, sampleRate, coefficients);
    }

    void processStereo(double& l, double& r) final { tickStereo(l, r); }
    void processMono(double& sample) final { tickMono(sample); }

    void tickStereo(double& l, double& r) noexcept
    {
        StereoSample x = makeStereoSample(l, r);
        tickStereo(x);
        l = x[0];
        r = x[1];
    }

    void tickStereo(StereoSample& x) noexcept { x = channels.processGuarded(coefficients, x); }

    // The left channel only; the right one keeps its history.
    void tickMono(double& sample) noexcept { sample = channels.processGuardedLane(coefficients, 0, sample); }

private:
    typename Section::Coefficients coefficients;
    Section channels;
};
