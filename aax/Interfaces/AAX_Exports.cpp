// The module's seven entry points. This file is compiled into the module's own translation unit
// (the plug-in's description code includes it), so it brings its declarations with it. Nothing
// may leave an entry point as an exception: the host could not catch it.

#include "AAX_Init.h"
#include "CompilerHints.h"
#include "acfbasetypes.h"

#define AAX_EXPORT extern "C" TSB_EXPORT

AAX_EXPORT acfResult ACFRegisterPlugin(IACFUnknown* pUnkHost, IACFPluginDefinition** ppPluginDefinition)
{
    try
    {
        return AAXRegisterPlugin(pUnkHost, ppPluginDefinition);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFRegisterComponent(IACFUnknown* pUnkHost, acfUInt32 index,
                                          IACFComponentDefinition** ppComponentDefinition)
{
    try
    {
        return AAXRegisterComponent(pUnkHost, index, ppComponentDefinition);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFGetClassFactory(IACFUnknown* pUnkHost, const acfCLSID& clsid, const acfIID& iid,
                                        void** ppOut)
{
    try
    {
        return AAXGetClassFactory(pUnkHost, clsid, iid, ppOut);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFCanUnloadNow(IACFUnknown* pUnkHost)
{
    try
    {
        return AAXCanUnloadNow(pUnkHost);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFStartup(IACFUnknown* pUnkHost)
{
    try
    {
        return AAXStartup(pUnkHost);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFShutdown(IACFUnknown* pUnkHost)
{
    try
    {
        return AAXShutdown(pUnkHost);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_EXPORT acfResult ACFGetSDKVersion(acfUInt64* oSDKVersion)
{
    try
    {
        return AAXGetSDKVersion(oSDKVersion);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

#undef AAX_EXPORT
