/*
 * Holds the module entry points the host calls. Start-up installs host services, and shut-down
 * removes them. Registration fills a description collection and hands back the plug-in definition,
 * turning any exception into a traced result code. Component and class-factory queries give
 * nothing back. Unload readiness reports the count of live objects.
 */
#include "AAX_Init.h"

#include "AAX_CHostServices.h"
#include "AAX_Exception.h"
#include "AAX_UIDs.h"
#include "AAX_VCollection.h"
#include "AAX_Version.h"
#include "CACFUnknown.h"

#include <exception>

namespace
{
void traceRegistrationFailure(const char* what)
{
    AAX_CHostServices::Trace(AAX_eTracePriorityHost_High, "AAXRegisterPlugin exception caught: %s", what);
}
} // namespace

acfUInt64 AAXGetSDKVersionValue() noexcept
{
    // The SDK version fills the high 32 bits and the revision the low ones. For example, version 2
    // and revision 5 give 0x0000000200000005.
    return (static_cast<acfUInt64>(AAX_SDK_VERSION) << 32) | static_cast<acfUInt64>(AAX_SDK_CURRENT_REVISION);
}

AAX_Result AAXRegisterPlugin(IACFUnknown* iHost, IACFPluginDefinition** oPluginDefinition)
{
    // Cleared first so every failure path leaves the out-pointer null.
    if (oPluginDefinition != nullptr)
        *oPluginDefinition = nullptr;

    try
    {
        AAX_VCollection collection(iHost);
        // Without the host's component factory there is no collection, and the description
        // would write its properties through maps the factory never made: nothing is described.
        IACFUnknown* const hostCollection = collection.GetIUnknown();
        AAX_CheckedResult result(hostCollection != nullptr ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT);
        // Throws when there is no collection, so the catch below returns AAX_ERROR_NULL_OBJECT.
        result.Check();

        result = GetEffectDescriptions(&collection); // checked as it is assigned

        void* definition = nullptr;
        // Assigning the error code throws at once, so a missing definition ends in the catch and
        // never reaches the success return.
        if (hostCollection->QueryInterface(IID_IACFPluginDefinition, &definition) != ACF_OK)
            result = AAX_ERROR_NULL_OBJECT;

        // With no out-pointer to receive it, the reference the query added is released.
        if (oPluginDefinition != nullptr)
            *oPluginDefinition = static_cast<IACFPluginDefinition*>(definition);
        else if (definition != nullptr)
            static_cast<IACFUnknown*>(definition)->Release();
        return AAX_SUCCESS;
    }
    catch (const AAX::Exception::ResultError& error)
    {
        // ResultError derives from Any and is caught first, so its own code is returned instead of
        // AAX_ERROR_UNKNOWN_EXCEPTION.
        traceRegistrationFailure(error.What());
        return error.Result();
    }
    catch (const AAX::Exception::Any& error)
    {
        traceRegistrationFailure(error.What());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (const std::exception& error)
    {
        traceRegistrationFailure(error.what());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (...)
    {
        traceRegistrationFailure("unknown");
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
}

AAX_Result AAXRegisterComponent(IACFUnknown*, acfUInt32, IACFComponentDefinition** oComponentDefinition)
{
    if (oComponentDefinition != nullptr)
        *oComponentDefinition = nullptr;
    return AAX_SUCCESS;
}

AAX_Result AAXGetClassFactory(IACFUnknown*, const acfCLSID&, const acfIID&, void** oClassFactory)
{
    if (oClassFactory != nullptr)
        *oClassFactory = nullptr;
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAXCanUnloadNow(IACFUnknown*)
{
    // The live-object count is returned as the result, so any nonzero value reports objects still
    // alive.
    return static_cast<AAX_Result>(CACFUnknown::GetActiveObjectCount());
}

AAX_Result AAXStartup(IACFUnknown* iHost)
{
    // Services are installed before the platform hook runs and removed after its shut-down
    // counterpart, so both hooks can use AAX_CHostServices. A repeated start-up keeps the first
    // services.
    AAX_CHostServices::Set(iHost);
#if TSB_HAS_WEAK_SYMBOLS
    // An undefined weak symbol has a null address, so the hook is optional.
    if (AAXPlatformStartup != nullptr)
        AAXPlatformStartup();
#endif
    return AAX_SUCCESS;
}

AAX_Result AAXShutdown(IACFUnknown*)
{
#if TSB_HAS_WEAK_SYMBOLS
    if (AAXPlatformShutdown != nullptr)
        AAXPlatformShutdown();
#endif
    AAX_CHostServices::Set(nullptr);
    return AAX_SUCCESS;
}

AAX_Result AAXGetSDKVersion(acfUInt64* oSDKVersion)
{
    if (oSDKVersion == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    *oSDKVersion = AAXGetSDKVersionValue();
    return AAX_SUCCESS;
}
