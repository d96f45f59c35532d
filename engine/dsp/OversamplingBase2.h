#pragma once

#include "OversamplingFilters.h"

// Up- and down-sampling filters around an oversampled per-sample chain. A factor request
// is only recorded; it takes effect at the next reinitialise, which the owner schedules
// while the chain is not producing audible output. Until then the filters keep running
// at the previously applied factor.
class OversamplingBase2 : protected OversamplingFilters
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

    using OversamplingFilters::downFilterMono;
    using OversamplingFilters::downFilterStereo;
    using OversamplingFilters::isEnabled;
    using OversamplingFilters::upFilterMono;
    using OversamplingFilters::upFilterStereo;

protected:
    OversamplingBase2(const OversamplingBase2&) = delete;
    OversamplingBase2& operator=(const OversamplingBase2&) = delete;

    int requestedIndex = 0;
    int appliedIndex = 0;
    float hostRate = 44100.0f;
    float oversampledRate = 44100.0f;
};
