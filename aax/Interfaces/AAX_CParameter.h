#pragma once

#include "AAX_CHostServices.h"
#include "AAX_CParameterValue.h"
#include "AAX_CString.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>

// A host parameter over a real value of type T (float only). The taper maps between the host's
// normalized values and the real value, the display delegate between the real value and text;
// the parameter keeps its own copies of both.
//
// While an automation delegate is attached, the host owns every change: a new value is sent to
// the host as a request and stored only when the host hands it back through
// UpdateNormalizedValue. Without a delegate the value is stored at once.
template <typename T>
class AAX_CParameter final : public AAX_IParameter
{
    static_assert(std::is_same_v<T, float>, "only float parameters are offered");

public:
    AAX_CParameter(AAX_CParamID iIdentifier, const AAX_IString& iName, T iDefaultValue,
                   const AAX_ITaperDelegate<T>& iTaperDelegate,
                   const AAX_IDisplayDelegate<T>& iDisplayDelegate, bool iAutomatable)
        : mName(iName), mAutomatable(iAutomatable), mTaperDelegate(iTaperDelegate.Clone()),
          mDisplayDelegate(iDisplayDelegate.Clone()), mValue(iIdentifier, T(0)), mDefaultValue(iDefaultValue)
    {
        if (iIdentifier != nullptr && std::strlen(iIdentifier) >= eParemeterDefaultMaxIdentifierSize)
            reportAssertion(kIdentifierLengthAssertLine, "len < eParemeterDefaultMaxIdentifierSize");

        if (mNumSteps == 0)
            SetNumberOfSteps(mType == AAX_eParameterType_Discrete ? 2u : 128u);

        // The default is kept as given; the value starts at the default, constrained to the taper.
        mNeedNotify = true;
        UpdateNormalizedValue(mTaperDelegate->RealToNormalized(mDefaultValue));
    }

    AAX_CParameter(const AAX_CParameter&) = delete;
    AAX_CParameter& operator=(const AAX_CParameter&) = delete;

    ~AAX_CParameter() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->UnregisterParameter(Identifier());
    }

    AAX_IParameterValue* CloneValue() const override { return new AAX_CParameterValue<T>(mValue); }

    AAX_CParamID Identifier() const override { return mValue.Identifier(); }
    void SetName(const AAX_CString& iName) override { mName = iName; }
    const AAX_CString& Name() const override { return mName; }
    // One shortened name per length; a later one of the same length replaces the earlier.
    void AddShortenedName(const AAX_CString& iName) override { mShortenedNames[iName.Length()] = iName; }

    // The longest shortened name that fits iNumCharacters, else the shortest one; the full name
    // when it fits, when no shortened names exist or for a negative count.
    const AAX_CString& ShortenedName(int32_t iNumCharacters) const override
    {
        if (iNumCharacters < 0 || mShortenedNames.empty() ||
            static_cast<uint32_t>(iNumCharacters) >= mName.Length())
            return mName;
        const auto longerThanLimit = mShortenedNames.upper_bound(static_cast<uint32_t>(iNumCharacters));
        if (longerThanLimit == mShortenedNames.begin())
            return longerThanLimit->second;
        return std::prev(longerThanLimit)->second;
    }

    void ClearShortenedNames() override { mShortenedNames.clear(); }

    bool Automatable() const override { return mAutomatable; }

    void SetAutomationDelegate(AAX_IAutomationDelegate* iAutomationDelegate) override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->UnregisterParameter(Identifier());
        mAutomationDelegate = iAutomationDelegate;
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->RegisterParameter(Identifier());
    }

    void Touch() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostTouchRequest(Identifier());
    }

    void Release() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostReleaseRequest(Identifier());
    }

    void SetNormalizedValue(double iNormalizedValue) override
    {
        setValue(mTaperDelegate->NormalizedToReal(iNormalizedValue));
    }

    double GetNormalizedValue() const override { return mTaperDelegate->RealToNormalized(mValue.Get()); }

    void SetNormalizedDefaultValue(double iNormalizedDefault) override
    {
        mDefaultValue =
            mTaperDelegate->ConstrainRealValue(mTaperDelegate->NormalizedToReal(iNormalizedDefault));
    }

    double GetNormalizedDefaultValue() const override
    {
        return mTaperDelegate->RealToNormalized(mDefaultValue);
    }
    void SetToDefaultValue() override { setValue(mDefaultValue); }

    // A parameter has at least one step; zero is reported and ignored.
    void SetNumberOfSteps(uint32_t iNumSteps) override
    {
        if (iNumSteps == 0)
        {
            reportAssertion(kNumStepsAssertLine, "0 < numSteps");
            return;
        }
        mNumSteps = iNumSteps;
    }

    uint32_t GetNumberOfSteps() const override { return mNumSteps; }
    uint32_t GetStepValue() const override { return GetStepValueFromNormalizedValue(GetNormalizedValue()); }

    double GetNormalizedValueFromStep(uint32_t iStep) const override
    {
        if (mNumSteps < 2)
            return 0.0;
        const double stepSize = 1.0 / static_cast<double>(mNumSteps - 1);
        return std::min(1.0, static_cast<double>(iStep) * stepSize);
    }

    // The nearest step; values below 0 (and NaN) give step 0, values above 1 the last step.
    uint32_t GetStepValueFromNormalizedValue(double iNormalizedValue) const override
    {
        if (mNumSteps < 2)
            return 0;
        const double stepSize = 1.0 / static_cast<double>(mNumSteps - 1);
        const double step = iNormalizedValue / stepSize + 0.5;
        if (!(step >= 0.0))
            return 0;
        return static_cast<uint32_t>(std::min(static_cast<double>(mNumSteps - 1), step));
    }

    void SetStepValue(uint32_t iStep) override
    {
        if (mNumSteps >= 2)
            SetNormalizedValue(GetNormalizedValueFromStep(iStep));
    }

    // The length is not applied: hosts shorten the text themselves, and a display cut to a few
    // characters would lose what distinguishes one value from the next.
    bool GetValueString(int32_t, AAX_CString* oValueString) const override
    {
        return GetValueString(oValueString);
    }

    bool GetValueString(AAX_CString* oValueString) const override
    {
        return mDisplayDelegate->ValueToString(mValue.Get(), oValueString);
    }

    bool GetNormalizedValueFromBool(bool, double*) const override { return false; }
    bool GetNormalizedValueFromInt32(int32_t, double*) const override { return false; }

    bool GetNormalizedValueFromFloat(float iValue, double* oNormalizedValue) const override
    {
        if (oNormalizedValue == nullptr)
            return false;
        *oNormalizedValue = mTaperDelegate->RealToNormalized(iValue);
        return true;
    }

    bool GetNormalizedValueFromDouble(double, double*) const override { return false; }

    bool GetNormalizedValueFromString(const AAX_CString& iValueString,
                                      double* oNormalizedValue) const override
    {
        T value{};
        if (oNormalizedValue == nullptr || !mDisplayDelegate->StringToValue(iValueString, &value))
            return false;
        *oNormalizedValue = mTaperDelegate->RealToNormalized(value);
        return true;
    }

    bool GetBoolFromNormalizedValue(double, bool*) const override { return false; }
    bool GetInt32FromNormalizedValue(double, int32_t*) const override { return false; }

    bool GetFloatFromNormalizedValue(double iNormalizedValue, float* oValue) const override
    {
        if (oValue == nullptr)
            return false;
        *oValue = mTaperDelegate->NormalizedToReal(iNormalizedValue);
        return true;
    }

    bool GetDoubleFromNormalizedValue(double, double*) const override { return false; }

    bool GetStringFromNormalizedValue(double iNormalizedValue, int32_t iMaxNumChars,
                                      AAX_CString& oValueString) const override
    {
        const T value = mTaperDelegate->NormalizedToReal(iNormalizedValue);
        return mDisplayDelegate->ValueToString(value, iMaxNumChars, &oValueString) && isWithinTaper(value);
    }

    bool GetStringFromNormalizedValue(double iNormalizedValue, AAX_CString& oValueString) const override
    {
        const T value = mTaperDelegate->NormalizedToReal(iNormalizedValue);
        return mDisplayDelegate->ValueToString(value, &oValueString) && isWithinTaper(value);
    }

    bool SetValueFromString(const AAX_CString& iValueString) override
    {
        T value{};
        if (!mDisplayDelegate->StringToValue(iValueString, &value))
            return false;
        setValue(value);
        return true;
    }

    bool GetValueAsBool(bool* oValue) const override { return mValue.GetValueAsBool(oValue); }
    bool GetValueAsInt32(int32_t* oValue) const override { return mValue.GetValueAsInt32(oValue); }
    bool GetValueAsFloat(float* oValue) const override { return mValue.GetValueAsFloat(oValue); }
    bool GetValueAsDouble(double* oValue) const override { return mValue.GetValueAsDouble(oValue); }

    bool GetValueAsString(AAX_IString* oValue) const override
    {
        if (oValue == nullptr)
            return false;
        AAX_CString text;
        const bool shown = GetValueString(&text);
        if (shown)
            oValue->Set(text.Get());
        return shown;
    }

    bool SetValueWithBool(bool) override { return false; }
    bool SetValueWithInt32(int32_t) override { return false; }

    bool SetValueWithFloat(float iValue) override
    {
        setValue(iValue);
        return true;
    }

    bool SetValueWithDouble(double) override { return false; }
    bool SetValueWithString(const AAX_IString& iValue) override
    {
        return SetValueFromString(AAX_CString(iValue));
    }

    void SetType(AAX_EParameterType iControlType) override { mType = iControlType; }
    AAX_EParameterType GetType() const override { return mType; }
    void SetOrientation(AAX_EParameterOrientation iOrientation) override { mOrientation = iOrientation; }
    AAX_EParameterOrientation GetOrientation() const override { return mOrientation; }

    // With iPreserveValue the real value stays and is renormalized under the new taper;
    // without it the normalized value stays and the real value follows the new taper.
    void SetTaperDelegate(AAX_ITaperDelegateBase& iTaperDelegate, bool iPreserveValue = true) override
    {
        const auto* taper = dynamic_cast<const AAX_ITaperDelegate<T>*>(&iTaperDelegate);
        if (taper == nullptr)
            return;
        const double normalizedValue = GetNormalizedValue();
        mTaperDelegate.reset(taper->Clone());
        mNeedNotify = true;
        if (iPreserveValue)
            setValue(mValue.Get());
        else
            UpdateNormalizedValue(normalizedValue);
    }

    void SetDisplayDelegate(AAX_IDisplayDelegateBase& iDisplayDelegate) override
    {
        const auto* display = dynamic_cast<const AAX_IDisplayDelegate<T>*>(&iDisplayDelegate);
        if (display == nullptr)
            return;
        mDisplayDelegate.reset(display->Clone());
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostCurrentValue(Identifier(), GetNormalizedValue());
    }

    // An unchanged value is neither stored nor announced again, unless a change of taper or a
    // local set is still waiting to be announced.
    void UpdateNormalizedValue(double iNormalizedValue) override
    {
        const T value = mTaperDelegate->NormalizedToReal(iNormalizedValue);
        if (!mNeedNotify && value == mValue.Get())
            return;
        mValue.Set(value);
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostCurrentValue(Identifier(), iNormalizedValue);
        mNeedNotify = false;
    }

private:
    // The host groups assertion reports by file and line; these checks keep fixed line numbers
    // so that their reports group the same way whatever the layout of this file.
    static constexpr int32_t kIdentifierLengthAssertLine = 194;
    static constexpr int32_t kNumStepsAssertLine = 834;

    static void reportAssertion(int32_t iLine, const char* iCondition)
    {
        AAX_CHostServices::HandleAssertFailure(__FILE__, iLine, iCondition, AAX_eAssertFlags_Log);
    }

    void setValue(T iValue)
    {
        const double normalizedValue = mTaperDelegate->RealToNormalized(iValue);
        if (mAutomationDelegate != nullptr)
        {
            Touch();
            mAutomationDelegate->PostSetValueRequest(Identifier(), normalizedValue);
            Release();
            return;
        }
        mNeedNotify = true;
        UpdateNormalizedValue(normalizedValue);
    }

    // Either order of the taper's ends is a valid range.
    bool isWithinTaper(T iValue) const
    {
        const T minimum = mTaperDelegate->GetMinimumValue();
        const T maximum = mTaperDelegate->GetMaximumValue();
        const T low = std::min(minimum, maximum);
        const T high = std::max(minimum, maximum);
        return !(iValue > high) && !(iValue < low);
    }

    AAX_CString mName;
    std::map<uint32_t, AAX_CString> mShortenedNames;
    bool mAutomatable;
    uint32_t mNumSteps = 0;
    AAX_EParameterType mType = AAX_eParameterType_Continuous;
    AAX_EParameterOrientation mOrientation = AAX_eParameterOrientation_Default;
    std::unique_ptr<AAX_ITaperDelegate<T>> mTaperDelegate;
    std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplayDelegate;
    AAX_IAutomationDelegate* mAutomationDelegate = nullptr;
    bool mNeedNotify = true;
    AAX_CParameterValue<T> mValue;
    T mDefaultValue;
};
