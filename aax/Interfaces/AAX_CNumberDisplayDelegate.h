#pragma once

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Shows a value as a plain decimal number with Precision digits after the point, and reads a
// number typed by the user back. SpaceAfter 0: nothing follows the number.
template <typename T, int32_t Precision = 2, int32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate final : public AAX_IDisplayDelegate<T>
{
    static_assert(std::is_floating_point_v<T>, "the number display shows floating-point values");
    static_assert(Precision >= 0, "a negative number of decimals has no meaning");
    static_assert(SpaceAfter == 0, "only the number display without trailing space is offered");

public:
    AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate(*this); }

    bool ValueToString(T iValue, AAX_CString* oValueString) const override
    {
        if (oValueString == nullptr)
            return false;
        oValueString->Clear();
        oValueString->AppendNumber(static_cast<double>(iValue), Precision);
        return true;
    }

    // Cuts the text to at most iMaxNumChars characters (none for a negative count) and drops a
    // decimal point that the cut leaves at the end: 12.345 becomes 12 for three characters.
    bool ValueToString(T iValue, int32_t iMaxNumChars, AAX_CString* oValueString) const override
    {
        if (!ValueToString(iValue, oValueString))
            return false;
        const uint32_t maxChars = iMaxNumChars > 0 ? static_cast<uint32_t>(iMaxNumChars) : 0u;
        if (oValueString->Length() > maxChars)
            oValueString->Erase(maxChars, oValueString->Length() - maxChars);
        if (maxChars != 0 && oValueString->Length() == maxChars && (*oValueString)[maxChars - 1] == '.')
            oValueString->Erase(maxChars - 1, 1);
        return true;
    }

    // A number outside the range of T is refused like any other text that does not read as T.
    bool StringToValue(const AAX_CString& iValueString, T* oValue) const override
    {
        if (oValue == nullptr)
            return false;
        double value = 0.0;
        if (!iValueString.ToDouble(&value) ||
            std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
        {
            *oValue = T(0);
            return false;
        }
        *oValue = static_cast<T>(value);
        return true;
    }
};
