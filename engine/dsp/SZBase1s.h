#pragma once

#include "SZSwitchedBase.h"

// First-order bilinear filter that switches to each new prototype at once.
class SZBase1s final : public SZSwitchedBase<1>
{
};
