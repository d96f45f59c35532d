#pragma once

#include "AAX_IACFHostServices_V2.h"

// Host side, third version: the assertion report with flags.
class AAX_IACFHostServices_V3 : public AAX_IACFHostServices_V2
{
public:
    virtual AAX_Result HandleAssertFailure(const char* iFile, int32_t iLine, const char* iCondition,
                                           int32_t iFlags) = 0;

protected:
    ~AAX_IACFHostServices_V3() = default;
};
