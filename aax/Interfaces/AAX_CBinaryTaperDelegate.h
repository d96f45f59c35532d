#pragma once

#include "AAX_ITaperDelegate.h"

// Two-state taper: real values 0 (normalized 0) and 1 (normalized 1). Normalized values from
// one half upwards select the upper state, the same split as the nearest of two steps.
template <typename T>
class AAX_CBinaryTaperDelegate final : public AAX_ITaperDelegate<T>
{
public:
    AAX_CBinaryTaperDelegate* Clone() const override { return new AAX_CBinaryTaperDelegate(*this); }
    T GetMaximumValue() const override { return T(1); }
    T GetMinimumValue() const override { return T(0); }
    T ConstrainRealValue(T iValue) const override { return iValue != T(0) ? T(1) : T(0); }
    T NormalizedToReal(double iNormalizedValue) const override
    {
        return iNormalizedValue >= 0.5 ? T(1) : T(0);
    }
    double RealToNormalized(T iRealValue) const override { return iRealValue != T(0) ? 1.0 : 0.0; }
};
