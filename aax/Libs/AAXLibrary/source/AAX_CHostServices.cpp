/*
 * Keeps one process-wide host-services wrapper and routes assert reports and formatted trace
 * messages to it. Set creates the wrapper from the host object and destroys it when given null.
 * Get, HandleAssertFailure and Trace all read the same pointer. While it is null they report
 * success and do nothing, so they may be called before start-up or after shut-down.
 */
#include "AAX_CHostServices.h"

#include "AAX_VHostServices.h"

#include <cstdarg>
#include <cstdio>

namespace
{
// Written only by the host's start-up and shut-down calls, which never overlap other calls
// into the module; read from any thread.
AAX_VHostServices* gHostServices = nullptr;
} // namespace

void AAX_CHostServices::Set(IACFUnknown* hostObject)
{
    // A second non-null host while a wrapper exists is ignored and the first wrapper stays. A null
    // host when none exists does nothing.
    if (gHostServices == nullptr && hostObject != nullptr)
    {
        gHostServices = new AAX_VHostServices(hostObject);
    }
    else if (gHostServices != nullptr && hostObject == nullptr)
    {
        delete gHostServices;
        gHostServices = nullptr;
    }
}

AAX_IHostServices* AAX_CHostServices::Get() noexcept
{
    return gHostServices;
}

AAX_Result AAX_CHostServices::HandleAssertFailure(const char* file, int32_t line, const char* condition,
                                                  int32_t flags)
{
    if (gHostServices == nullptr)
        return AAX_SUCCESS;
    return gHostServices->HandleAssertFailure(file, line, condition, flags);
}

AAX_Result AAX_CHostServices::Trace(AAX_ETracePriorityHost priority, const char* format, ...)
{
    // Reads the pointer once so the null check and the call that follows use the same value.
    AAX_VHostServices* const services = gHostServices;
    if (services == nullptr)
        return AAX_SUCCESS;

    char buffer[kTraceBufferSize];
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf cuts longer messages to kTraceBufferSize - 1 characters instead of failing. It
    // returns a negative count only on a formatting error.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (written < 0)
        return kTraceFormatError;

    return services->Trace(priority, buffer);
}
