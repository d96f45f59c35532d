/*
 * Every nonzero value shows the true text and zero shows the false text. The length-limited
 * conversion reuses the plain one and then trims its result. Parsing writes the out value even
 * when it answers false.
 */
#pragma once

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"

#include <cstdint>

// Shows a two-state value as one of two fixed texts and reads exactly those texts back.
template <typename T>
class AAX_CBinaryDisplayDelegate final : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CBinaryDisplayDelegate(const char* iFalseString, const char* iTrueString)
        : mFalseString(iFalseString), mTrueString(iTrueString)
    {
    }

    AAX_CBinaryDisplayDelegate* Clone() const override { return new AAX_CBinaryDisplayDelegate(*this); }

    bool ValueToString(T iValue, AAX_CString* oValueString) const override
    {
        if (oValueString == nullptr)
            return false;
        *oValueString = iValue != T(0) ? mTrueString : mFalseString;
        return true;
    }

    // Cuts the text to at most iMaxNumChars characters (none for a negative count).
    bool ValueToString(T iValue, int32_t iMaxNumChars, AAX_CString* oValueString) const override
    {
        if (!ValueToString(iValue, oValueString))
            return false;
        // A count of zero or less erases the whole text: "Off" becomes "" for -1, and "Of" for 2.
        const uint32_t maxChars = iMaxNumChars > 0 ? static_cast<uint32_t>(iMaxNumChars) : 0u;
        if (oValueString->Length() > maxChars)
            oValueString->Erase(maxChars, oValueString->Length() - maxChars);
        return true;
    }

    bool StringToValue(const AAX_CString& iValueString, T* oValue) const override
    {
        if (oValue == nullptr)
            return false;
        // When both texts are equal, a match counts as true and yields 1.
        const bool isTrue = !(iValueString != mTrueString.Get());
        const bool isFalse = !(iValueString != mFalseString.Get());
        *oValue = isTrue ? T(1) : T(0);
        // Text that matches neither still leaves zero in the out value before answering false.
        return isTrue || isFalse;
    }

private:
    AAX_CString mFalseString;
    AAX_CString mTrueString;
};
