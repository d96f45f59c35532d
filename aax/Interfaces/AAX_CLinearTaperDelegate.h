#pragma once

#include "AAX_ITaperDelegate.h"

#include <cstdint>
#include <type_traits>

// Straight-line taper between a minimum (normalized 0) and a maximum (normalized 1). Either
// order of the two ends is accepted; real values are never rounded (RealPrecision 0).
template <typename T, int32_t RealPrecision>
class AAX_CLinearTaperDelegate final : public AAX_ITaperDelegate<T>
{
    static_assert(std::is_floating_point_v<T>, "the linear taper maps to floating-point values");
    static_assert(RealPrecision == 0, "only the unrounded linear taper is offered");

public:
    explicit AAX_CLinearTaperDelegate(T iMinValue = T(0), T iMaxValue = T(1))
        : mMinValue(iMinValue), mMaxValue(iMaxValue)
    {
    }

    AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate(*this); }
    T GetMaximumValue() const override { return mMaxValue; }
    T GetMinimumValue() const override { return mMinValue; }

    T ConstrainRealValue(T iValue) const override
    {
        return static_cast<T>(constrain(static_cast<double>(iValue)));
    }

    T NormalizedToReal(double iNormalizedValue) const override
    {
        const double minimum = static_cast<double>(mMinValue);
        const double real = (static_cast<double>(mMaxValue) - minimum) * iNormalizedValue + minimum;
        // Constraining before the conversion keeps a wild normalized value (far outside 0 to 1)
        // from overflowing T; for in-range results the order makes no difference.
        return ConstrainRealValue(static_cast<T>(constrain(real)));
    }

    double RealToNormalized(T iRealValue) const override
    {
        if (mMinValue == mMaxValue)
            return 0.5;
        const double minimum = static_cast<double>(mMinValue);
        return (static_cast<double>(ConstrainRealValue(iRealValue)) - minimum) /
               (static_cast<double>(mMaxValue) - minimum);
    }

private:
    double constrain(double iValue) const
    {
        const double minimum = static_cast<double>(mMinValue);
        const double maximum = static_cast<double>(mMaxValue);
        if (minimum == maximum)
            return minimum;
        const double high = maximum > minimum ? maximum : minimum;
        const double low = maximum > minimum ? minimum : maximum;
        if (iValue > high)
            return high;
        if (iValue < low)
            return low;
        return iValue;
    }

    T mMinValue;
    T mMaxValue;
};
