#pragma once

#include "AAX.h"
#include "CompilerHints.h"
#include "acfbasetypes.h"

class IACFUnknown;
class IACFPluginDefinition;
class IACFComponentDefinition;
class AAX_ICollection;

// The version of the interface declarations the module was built against, as the host reads it:
// the declarations' version in the upper half, their revision in the lower.
acfUInt64 AAXGetSDKVersionValue() noexcept;

// The library functions behind the module's seven exports. Each may throw; the exports turn any
// escaping exception into ACF_E_UNEXPECTED.
AAX_Result AAXRegisterPlugin(IACFUnknown* iHost, IACFPluginDefinition** oPluginDefinition);
AAX_Result AAXRegisterComponent(IACFUnknown* iHost, acfUInt32 iComponent,
                                IACFComponentDefinition** oComponentDefinition);
AAX_Result AAXGetClassFactory(IACFUnknown* iHost, const acfCLSID& iClassID, const acfIID& iInterfaceID,
                              void** oClassFactory);
AAX_Result AAXCanUnloadNow(IACFUnknown* iHost);
AAX_Result AAXStartup(IACFUnknown* iHost);
AAX_Result AAXShutdown(IACFUnknown* iHost);
AAX_Result AAXGetSDKVersion(acfUInt64* oSDKVersion);

// The plug-in's description, supplied by the plug-in: fills the collection with its effects.
AAX_Result GetEffectDescriptions(AAX_ICollection* iCollection);

// Work the plug-in needs done on the host's main thread while the host idles, supplied by a
// plug-in that needs any (the declaration is weak, so a module without it links). Where the
// host's own event loop delivers the plug-in framework's messages there is nothing to do; where
// nothing would deliver them (Linux), the plug-in runs its message loop here. Compilers without
// weak declarations (MSVC) build for hosts whose event loop does that work, so there the hook
// is never called.
TSB_WEAK void AAXPlatformIdle();

// Runs the plug-in's idle work if it has any; the periodic wake-ups of the data model and of the
// GUI call it.
void AAXRunPlatformIdle();

// Work the plug-in needs done when the host starts the module up and when it shuts it down,
// supplied by a plug-in that needs any (weak, as above). Start-up runs after the host services
// are in place, shut-down before they go.
TSB_WEAK void AAXPlatformStartup();
TSB_WEAK void AAXPlatformShutdown();
