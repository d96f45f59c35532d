#pragma once

// Helpers for code that runs in the host's native process. The plug-in's processing code needs
// nothing beyond the basic types, so this brings exactly those.
#include "AAX.h"
#include "AAX_Enums.h"
