#pragma once

#include "AAX_IParameterValue.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Room for an identifier and its terminator; longer identifiers are cut to fit.
enum
{
    eParemeterDefaultMaxIdentifierSize = 32
};

// A parameter's identifier and current real value. Only float values are offered.
template <typename T>
class AAX_CParameterValue final : public AAX_IParameterValue
{
    static_assert(std::is_same_v<T, float>, "only float parameter values are offered");

public:
    // A null identifier is taken as the empty one; a longer one keeps its first 31 characters.
    AAX_CParameterValue(AAX_CParamID iIdentifier, T iValue) : mValue(iValue)
    {
        const char* source = iIdentifier != nullptr ? iIdentifier : "";
        const size_t length = std::min(std::strlen(source), sizeof(mIdentifier) - 1);
        std::memcpy(mIdentifier, source, length);
        mIdentifier[length] = '\0';
    }
    AAX_CParameterValue(const AAX_CParameterValue&) = default;
    AAX_CParameterValue& operator=(const AAX_CParameterValue&) = default;
    ~AAX_CParameterValue() override = default;

    AAX_CParameterValue* Clone() const override { return new AAX_CParameterValue(*this); }
    AAX_CParamID Identifier() const override { return mIdentifier; }

    bool GetValueAsBool(bool*) const override { return false; }
    bool GetValueAsInt32(int32_t*) const override { return false; }
    bool GetValueAsFloat(float* oValue) const override
    {
        if (oValue == nullptr)
            return false;
        *oValue = mValue;
        return true;
    }
    bool GetValueAsDouble(double*) const override { return false; }
    bool GetValueAsString(AAX_IString*) const override { return false; }

    T Get() const { return mValue; }
    void Set(T iValue) { mValue = iValue; }

private:
    char mIdentifier[eParemeterDefaultMaxIdentifierSize] = {};
    T mValue;
};
