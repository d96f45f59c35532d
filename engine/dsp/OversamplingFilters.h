#pragma once

#include "OversamplingLowpass.h"

// The up- and down-sampling filters of an oversampled path and the switch that passes them by
// while the path runs at 1x. The oversampling bases inherit it rather than hold it, so that
// their own subclasses keep reaching the filters and the switch by these names.
class OversamplingFilters
{
public:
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
    bool enabled = false;
    OversamplingLowpass lowpass;
};
