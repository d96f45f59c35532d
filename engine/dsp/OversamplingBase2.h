#pragma once

#include "OversamplingLowpass.h"

// Up- and down-sampling filters around an oversampled per-sample chain. A factor request
// is only recorded; it takes effect at the next reinitialise, which the owner schedules
// while the chain is not producing audible output. Until then the filters keep running
// at the previously applied factor.
class OversamplingBase2
{
public:
    OversamplingBase2();
    virtual ~OversamplingBase2() = default;

    virtual void prepare();
    virtual void clear();
    virtual void initialise();
    virtual void setOversamplingFactor(int index);
    // Lowers the requested index as the host rate demands and derives the oversampled rate.
    virtual void applyRateLimit();
    // Loads the filters of the requested index and zeroes their histories.
    virtual void reinitialise();

    void setHostRate(float rate) noexcept { hostRate = rate; }
    float getHostRate() const noexcept { return hostRate; }
    float getOversampledRate() const noexcept { return oversampledRate; }
    int getRequestedIndex() const noexcept { return requestedIndex; }
    int getAppliedIndex() const noexcept { return appliedIndex; }
    bool isEnabled() const noexcept { return enabled; }

    void upFilterMono(double& x) noexcept
    {
        if (enabled)
            lowpass.upMono(x);
    }
    void upFilterStereo(double& left, double& right) noexcept
    {
        if (enabled)
            lowpass.upStereo(left, right);
    }
    void downFilterMono(double& x) noexcept
    {
        if (enabled)
            lowpass.downMono(x);
    }
    void downFilterStereo(double& left, double& right) noexcept
    {
        if (enabled)
            lowpass.downStereo(left, right);
    }

protected:
    OversamplingBase2(const OversamplingBase2&) = delete;
    OversamplingBase2& operator=(const OversamplingBase2&) = delete;

    int requestedIndex = 0;
    int appliedIndex = 0;
    bool enabled = false;
    float hostRate = 44100.0f;
    float oversampledRate = 44100.0f;
    OversamplingLowpass lowpass;
};
