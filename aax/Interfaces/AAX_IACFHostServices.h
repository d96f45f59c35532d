#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side, first version: an older assertion form and trace.
class AAX_IACFHostServices : public IACFUnknown
{
public:
    virtual AAX_Result Assert(const char* iFile, int32_t iLine, const char* iCondition) = 0;
    virtual AAX_Result Trace(int32_t iPriority, const char* iMessage) = 0;

protected:
    ~AAX_IACFHostServices() = default;
};
