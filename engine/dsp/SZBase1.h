#pragma once

#include "SZCrossfadeBase.h"

// First-order bilinear filter that crossfades from the old to the new filter.
class SZBase1 final : public SZCrossfadeBase<1>
{
public:
    SZBase1() : SZCrossfadeBase<1>(64) {}
};
