#pragma once

#include "AAX_ITaperDelegateBase.h"

// Maps between the host's normalized value (0 to 1) and a parameter's real value of type T.
template <typename T>
class AAX_ITaperDelegate : public AAX_ITaperDelegateBase
{
public:
    ~AAX_ITaperDelegate() override = default;

    // The caller owns the copy.
    virtual AAX_ITaperDelegate* Clone() const = 0;
    virtual T GetMaximumValue() const = 0;
    virtual T GetMinimumValue() const = 0;
    virtual T ConstrainRealValue(T iValue) const = 0;
    virtual T NormalizedToReal(double iNormalizedValue) const = 0;
    virtual double RealToNormalized(T iRealValue) const = 0;
};
