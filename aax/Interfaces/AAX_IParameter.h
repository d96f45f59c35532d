/*
 * Declares the abstract parameter through which the host reads and writes one control. The value
 * travels as a normalized double. Typed readers and writers, and string conversions, translate to
 * and from that normalized form. Steps divide the normalized range for stepped controls.
 * Construction and copying are protected, so only derived classes create or copy parameters.
 * Callers take a detached snapshot through CloneValue.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

#include <cstdint>

// Forward declarations are enough because these types are used here only through pointers or
// references.
class AAX_CString;
class AAX_IString;
class AAX_IParameterValue;
class AAX_IAutomationDelegate;
class AAX_ITaperDelegateBase;
class AAX_IDisplayDelegateBase;

// One plug-in parameter as the host sees it. The host speaks in normalized values (0 to 1); the
// parameter keeps its real value and converts through its taper and display delegates.
class AAX_IParameter
{
public:
    // Virtual, so deleting a parameter through this interface runs the derived destructor.
    virtual ~AAX_IParameter() = default;

    // The caller owns the copy.
    virtual AAX_IParameterValue* CloneValue() const = 0;

    // The ID by which the host, automation and page tables refer to this parameter.
    virtual AAX_CParamID Identifier() const = 0;
    virtual void SetName(const AAX_CString& iName) = 0;
    virtual const AAX_CString& Name() const = 0;
    virtual void AddShortenedName(const AAX_CString& iName) = 0;
    // Chooses among the names added through AddShortenedName according to the requested character
    // count.
    virtual const AAX_CString& ShortenedName(int32_t iNumCharacters) const = 0;
    virtual void ClearShortenedNames() = 0;

    // Touch and Release bracket a user gesture, and the automation delegate set here is what they
    // reach.
    virtual bool Automatable() const = 0;
    virtual void SetAutomationDelegate(AAX_IAutomationDelegate* iAutomationDelegate) = 0;
    virtual void Touch() = 0;
    virtual void Release() = 0;

    // The host-facing value; the real value is derived from it through the taper delegate.
    virtual void SetNormalizedValue(double iNormalizedValue) = 0;
    virtual double GetNormalizedValue() const = 0;
    virtual void SetNormalizedDefaultValue(double iNormalizedDefault) = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void SetToDefaultValue() = 0;
    // Sets how many discrete steps the normalized range is split into; the three step methods
    // below convert between a step index and a normalized value.
    virtual void SetNumberOfSteps(uint32_t iNumSteps) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual uint32_t GetStepValue() const = 0;
    virtual double GetNormalizedValueFromStep(uint32_t iStep) const = 0;
    virtual uint32_t GetStepValueFromNormalizedValue(double iNormalizedValue) const = 0;
    virtual void SetStepValue(uint32_t iStep) = 0;

    // The length is not applied: the display delegate's full text is given, and hosts shorten it.
    virtual bool GetValueString(int32_t iMaxNumChars, AAX_CString* oValueString) const = 0;
    virtual bool GetValueString(AAX_CString* oValueString) const = 0;

    // These converters translate a typed real value into a normalized value without changing the
    // parameter; the bool reports whether the conversion succeeded.
    virtual bool GetNormalizedValueFromBool(bool iValue, double* oNormalizedValue) const = 0;
    virtual bool GetNormalizedValueFromInt32(int32_t iValue, double* oNormalizedValue) const = 0;
    virtual bool GetNormalizedValueFromFloat(float iValue, double* oNormalizedValue) const = 0;
    virtual bool GetNormalizedValueFromDouble(double iValue, double* oNormalizedValue) const = 0;
    virtual bool GetNormalizedValueFromString(const AAX_CString& iValueString,
                                              double* oNormalizedValue) const = 0;
    // The reverse direction, from a normalized value to a typed real value; again nothing is
    // stored.
    virtual bool GetBoolFromNormalizedValue(double iNormalizedValue, bool* oValue) const = 0;
    virtual bool GetInt32FromNormalizedValue(double iNormalizedValue, int32_t* oValue) const = 0;
    virtual bool GetFloatFromNormalizedValue(double iNormalizedValue, float* oValue) const = 0;
    virtual bool GetDoubleFromNormalizedValue(double iNormalizedValue, double* oValue) const = 0;
    // Overload with a character limit; the overload below has none.
    virtual bool GetStringFromNormalizedValue(double iNormalizedValue, int32_t iMaxNumChars,
                                              AAX_CString& oValueString) const = 0;
    virtual bool GetStringFromNormalizedValue(double iNormalizedValue, AAX_CString& oValueString) const = 0;
    // Parses text into a value and applies it, returning whether that succeeded.
    virtual bool SetValueFromString(const AAX_CString& iValueString) = 0;

    // Read or write the current value in the caller's type; the bool reports whether that type
    // worked.
    virtual bool GetValueAsBool(bool* oValue) const = 0;
    virtual bool GetValueAsInt32(int32_t* oValue) const = 0;
    virtual bool GetValueAsFloat(float* oValue) const = 0;
    virtual bool GetValueAsDouble(double* oValue) const = 0;
    virtual bool GetValueAsString(AAX_IString* oValue) const = 0;
    virtual bool SetValueWithBool(bool iValue) = 0;
    virtual bool SetValueWithInt32(int32_t iValue) = 0;
    virtual bool SetValueWithFloat(float iValue) = 0;
    virtual bool SetValueWithDouble(double iValue) = 0;
    virtual bool SetValueWithString(const AAX_IString& iValue) = 0;

    // Type and orientation are stored settings that describe how the host presents the control.
    virtual void SetType(AAX_EParameterType iControlType) = 0;
    virtual AAX_EParameterType GetType() const = 0;
    virtual void SetOrientation(AAX_EParameterOrientation iOrientation) = 0;
    virtual AAX_EParameterOrientation GetOrientation() const = 0;

    // The parameter keeps a copy of the delegate; a delegate for another value type is ignored.
    virtual void SetTaperDelegate(AAX_ITaperDelegateBase& iTaperDelegate, bool iPreserveValue = true) = 0;
    // Takes the type-free base so that callers need not know the parameter's value type.
    virtual void SetDisplayDelegate(AAX_IDisplayDelegateBase& iDisplayDelegate) = 0;

    // Called once the host has accepted a normalized value.
    virtual void UpdateNormalizedValue(double iNormalizedValue) = 0;

protected:
    // Protected, so only derived classes can construct, copy or assign a parameter.
    AAX_IParameter() = default;
    AAX_IParameter(const AAX_IParameter&) = default;
    AAX_IParameter& operator=(const AAX_IParameter&) = default;
};
