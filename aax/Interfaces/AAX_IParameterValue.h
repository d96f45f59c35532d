#pragma once

#include "AAX.h"

#include <cstdint>

class AAX_IString;

// A parameter's identifier and value, detached from the parameter. Each typed reader answers
// true and fills its out value only when the value is of that type.
class AAX_IParameterValue
{
public:
    virtual ~AAX_IParameterValue() = default;

    // The caller owns the copy.
    virtual AAX_IParameterValue* Clone() const = 0;
    virtual AAX_CParamID Identifier() const = 0;
    virtual bool GetValueAsBool(bool* oValue) const = 0;
    virtual bool GetValueAsInt32(int32_t* oValue) const = 0;
    virtual bool GetValueAsFloat(float* oValue) const = 0;
    virtual bool GetValueAsDouble(double* oValue) const = 0;
    virtual bool GetValueAsString(AAX_IString* oValue) const = 0;

protected:
    AAX_IParameterValue() = default;
    AAX_IParameterValue(const AAX_IParameterValue&) = default;
    AAX_IParameterValue& operator=(const AAX_IParameterValue&) = default;
};
