#pragma once

#include "SZCrossfadeBase.h"

// Second-order bilinear filter that crossfades from the old to the new filter.
class SZBase2 final : public SZCrossfadeBase<2>
{
public:
    SZBase2() : SZCrossfadeBase<2>(128) {}
};
