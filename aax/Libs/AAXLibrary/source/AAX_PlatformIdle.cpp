#include "AAX_Init.h"

// Kept apart from the other library functions of the module so that a program may have the GUI
// and data-model bases without a plug-in description.
void AAXRunPlatformIdle()
{
#if TSB_HAS_WEAK_SYMBOLS
    if (AAXPlatformIdle != nullptr)
        AAXPlatformIdle();
#endif
}
