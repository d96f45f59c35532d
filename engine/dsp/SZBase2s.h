#pragma once

#include "SZSwitchedBase.h"

// Second-order bilinear filter that switches to each new prototype at once.
class SZBase2s : public SZSwitchedBase<2>
{
};
