#pragma once

// The shared constants of the user interface in one include; files that need only a part of
// them include the single headers.

#include "SharedConstantsControls.h"
#include "SharedConstantsGraphics.h"
#include "SharedConstantsText.h"
