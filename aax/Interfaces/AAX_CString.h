#pragma once

#include "AAX_IString.h"

#include <cstdint>
#include <string>

// The module's own text type: a growable, always zero-terminated byte string. Hosts see it
// through AAX_IString; the parameter templates and the chunk parser keep names and texts in it.
class AAX_CString final : public AAX_IString
{
public:
    // What MaxLength reports for every string; it does not reflect available memory.
    static constexpr uint32_t kMaxStringLength = 0xFFFFFFFEu;

    AAX_CString() = default;
    // A null pointer gives the empty string.
    AAX_CString(const char* iString);
    AAX_CString(const AAX_CString& iOther);
    AAX_CString(const AAX_IString& iOther);
    ~AAX_CString() override = default;

    uint32_t Length() const override;
    uint32_t MaxLength() const override;
    const char* Get() const override;
    // The setters take a null pointer as the empty text rather than failing on it.
    void Set(const char* iString) override;
    AAX_IString& operator=(const AAX_IString& iOther) override;
    AAX_IString& operator=(const char* iString) override;
    AAX_CString& operator=(const AAX_CString& iOther);

    void Clear();
    // Removes up to iCount bytes from iPosition on. Throws std::out_of_range when iPosition lies
    // past the end, leaving the text unchanged.
    AAX_CString& Erase(uint32_t iPosition, uint32_t iCount);
    // Appends iNumber in fixed-point notation with exactly iPrecision digits after the point.
    AAX_CString& AppendNumber(double iNumber, int32_t iPrecision);
    // Reads a decimal number from the start of the text (leading white space skipped, anything
    // after the number ignored). On failure stores 0 and answers false.
    bool ToDouble(double* oValue) const;

    // True when the texts differ anywhere up to and including the terminator.
    bool operator!=(const char* iString) const;
    // No bounds test: callers stay within Length(), the terminator included.
    const char& operator[](uint32_t iIndex) const;

private:
    std::string mString;
};
