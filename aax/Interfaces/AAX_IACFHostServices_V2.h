#pragma once

#include "AAX_IACFHostServices.h"

// Host side, second version: adds a trace with the caller's stack.
class AAX_IACFHostServices_V2 : public AAX_IACFHostServices
{
public:
    virtual AAX_Result StackTrace(int32_t iTracePriority, int32_t iStackTracePriority,
                                  const char* iMessage) = 0;

protected:
    ~AAX_IACFHostServices_V2() = default;
};
