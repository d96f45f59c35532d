#pragma once

#include "AAX.h"

// The host's diagnostic services as the plug-in code sees them, whatever versions the host
// offers.
class AAX_IHostServices
{
public:
    virtual ~AAX_IHostServices() = default;

    virtual AAX_Result HandleAssertFailure(const char* iFile, int32_t iLine, const char* iCondition,
                                           int32_t iFlags) const = 0;
    virtual AAX_Result Trace(int32_t iPriority, const char* iMessage) const = 0;
    virtual AAX_Result StackTrace(int32_t iTracePriority, int32_t iStackTracePriority,
                                  const char* iMessage) const = 0;
};
