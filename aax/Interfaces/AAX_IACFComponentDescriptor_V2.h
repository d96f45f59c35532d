#pragma once

#include "AAX_IACFComponentDescriptor.h"

// Host side, second version: temporary (per-block scratch) data.
class AAX_IACFComponentDescriptor_V2 : public AAX_IACFComponentDescriptor
{
public:
    virtual AAX_Result AddTemporaryData(AAX_CFieldIndex inFieldIndex, uint32_t inDataElementSize) = 0;

protected:
    ~AAX_IACFComponentDescriptor_V2() = default;
};
