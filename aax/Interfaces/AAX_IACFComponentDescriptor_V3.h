#pragma once

#include "AAX_IACFComponentDescriptor_V2.h"

// Host side, third version: every process procedure a property map names, in one call.
class AAX_IACFComponentDescriptor_V3 : public AAX_IACFComponentDescriptor_V2
{
public:
    virtual AAX_Result AddProcessProc(IACFUnknown* inProperties, AAX_CSelector* outProcIDs,
                                      int32_t inProcIDsSize) = 0;

protected:
    ~AAX_IACFComponentDescriptor_V3() = default;
};
