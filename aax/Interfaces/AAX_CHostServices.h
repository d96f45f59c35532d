#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "CompilerHints.h"

class IACFUnknown;
class AAX_IHostServices;

// The module's two diagnostic channels to the host, trace and assertion, through the one
// host-services proxy. The proxy exists only between the host's start-up and shut-down calls;
// outside that window both channels do nothing and report success.
class AAX_CHostServices
{
public:
    AAX_CHostServices() = delete;

    // Start-up and shut-down: with a host object and no proxy yet, creates the proxy over it;
    // with a null host object, deletes an existing proxy. Any other call changes nothing, so a
    // second start-up keeps the first proxy.
    static void Set(IACFUnknown* hostObject);

    // The current proxy, null outside start-up and shut-down.
    static AAX_IHostServices* Get() noexcept;

    static AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* condition,
                                          int32_t flags);

    // printf-style; the formatted line is cut to 511 bytes. A formatting error answers
    // kTraceFormatError and sends nothing.
    static AAX_Result Trace(AAX_ETracePriorityHost priority, const char* format, ...) TSB_PRINTF_FORMAT(2, 3);

    static constexpr AAX_Result kTraceFormatError = -20051;
    static constexpr int kTraceBufferSize = 512;
};
