#pragma once

#include "SZRampedBase.h"

// First-order bilinear filter that ramps its coefficients to each new prototype.
class SZBase1x : public SZRampedBase<1>
{
};
