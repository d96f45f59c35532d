#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// Procedures a component registers with the host. The context type of a process procedure is
// the plug-in's own struct; the host sees it untyped.
typedef void(AAX_CALLBACK* AAX_CProcessProc)(void* const inInstancesBegin[], const void* inInstancesEnd);
typedef int32_t(AAX_CALLBACK* AAX_CInstanceInitProc)(const void* inInstanceContext,
                                                     AAX_EComponentInstanceInitAction inAction);
typedef int32_t(AAX_CALLBACK* AAX_CBackgroundProc)();
