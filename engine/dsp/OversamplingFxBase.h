#pragma once

#include "FxModuleBase.h"
#include "OversamplingFilters.h"
#include "OversamplingLowpass.h"

// Base of an oversampled block effect: holds the factor and the up- and down-sampling
// filters at the module's own rate. The subclass supplies the block processing (zero
// stuffing, its non-linear core at the oversampled rate, decimation).
class OversamplingFxBase : public FxModuleBase, protected OversamplingFilters
{
public:
    OversamplingFxBase();

    void clear() override;
    void initialise() override;
    // Lowers the factor as the rate demands; 1x passes through, any other factor loads its filters.
    void update() override;
    virtual void setOversamplingFactor(int index);

    int getOversamplingFactor() const noexcept { return factorIndex; }

    using OversamplingFilters::downFilterMono;
    using OversamplingFilters::downFilterStereo;
    using OversamplingFilters::isEnabled;
    using OversamplingFilters::upFilterMono;
    using OversamplingFilters::upFilterStereo;

protected:
    int factorIndex = 0;
};
