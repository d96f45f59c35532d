#pragma once

#include "FxModuleBase.h"
#include "OversamplingLowpass.h"

// Base of an oversampled block effect: holds the factor and the up- and down-sampling
// filters at the module's own rate. The subclass supplies the block processing (zero
// stuffing, its non-linear core at the oversampled rate, decimation).
class OversamplingFxBase : public FxModuleBase
{
public:
    OversamplingFxBase();

    void clear() override;
    void initialise() override;
    // Lowers the factor as the rate demands; 1x passes through, any other factor loads its filters.
    void update() override;
    virtual void setOversamplingFactor(int index);

    int getOversamplingFactor() const noexcept { return factorIndex; }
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
    int factorIndex = 0;
    bool enabled = false;
    OversamplingLowpass lowpass;
};
