#pragma once

#include "AAX_CHostServices.h"

// Reports a failed condition to the host (source file, line, condition text, flags) and goes
// on: an assertion never stops the caller.
#define AAX_ASSERT(aCondition)                                                                               \
    do                                                                                                       \
    {                                                                                                        \
        if (!(aCondition))                                                                                   \
            AAX_CHostServices::HandleAssertFailure(__FILE__, __LINE__, #aCondition, AAX_eAssertFlags_Log);   \
    } while (false)
