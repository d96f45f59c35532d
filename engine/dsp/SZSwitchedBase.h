#pragma once

#include "SZBase.h"

// Bilinear filter that takes new coefficients at once and keeps its history across the
// change. processStereo/processMono forward to the inline tickStereo/tickMono, which an owner
// holding the filter by value can call directly.
template <std::size_t Order>
class SZSwitchedBase : public SZBase
{
public:
    using Section = DirectFormOne<Order>;

    SZSwitchedBase()
    {
        SZSwitchedBase::clear();
        SZSwitchedBase::initialise();
    }

    void clear() final
    {
        left.clear();
        right.clear();
    }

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
        l = left.processGuarded(coefficients, l);
        r = right.processGuarded(coefficients, r);
    }

    void tickMono(double& sample) noexcept { sample = left.processGuarded(coefficients, sample); }

private:
    typename Section::Coefficients coefficients;
    Section left;
    Section right;
};
