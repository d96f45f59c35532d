#pragma once

#include "SZRampedBase.h"

// Second-order bilinear filter that ramps its coefficients to each new prototype.
class SZBase2x : public SZRampedBase<2>
{
};
