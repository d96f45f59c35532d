/*
 * Counts each call of the plug-in's platform idle hook for tests.
 */
#include "PlatformIdleCounter.h"

#include "AAX_Init.h"

namespace
{
int calls = 0;
} // namespace

void AAXPlatformIdle()
{
    ++calls;
}

int platformIdleCalls() noexcept
{
    return calls;
}
