#pragma once

#include "AAX_IDisplayDelegateBase.h"

#include <cstdint>

class AAX_CString;

// Turns a parameter's real value of type T into text and back.
template <typename T>
class AAX_IDisplayDelegate : public AAX_IDisplayDelegateBase
{
public:
    ~AAX_IDisplayDelegate() override = default;

    // The caller owns the copy.
    virtual AAX_IDisplayDelegate* Clone() const = 0;
    virtual bool ValueToString(T iValue, int32_t iMaxNumChars, AAX_CString* oValueString) const = 0;
    virtual bool ValueToString(T iValue, AAX_CString* oValueString) const = 0;
    virtual bool StringToValue(const AAX_CString& iValueString, T* oValue) const = 0;
};
