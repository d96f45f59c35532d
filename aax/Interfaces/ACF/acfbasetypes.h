#pragma once

#include <cstdint>

// Scalar types of the component interface that every host object speaks, and its 16-byte
// identifier. The identifier's layout is the one hosts put on the wire: a 32-bit, two 16-bit
// and eight 8-bit fields, compared field by field.
typedef int32_t acfSInt32;
typedef uint32_t acfUInt32;
typedef int64_t acfSInt64;
typedef uint64_t acfUInt64;
typedef int32_t acfResult;

struct acfUID
{
    acfUInt32 Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

typedef acfUID acfIID;
typedef acfUID acfCLSID;

inline bool operator==(const acfUID& a, const acfUID& b) noexcept
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

inline bool operator!=(const acfUID& a, const acfUID& b) noexcept
{
    return !(a == b);
}

// Results of the component layer itself (distinct from the AAX result codes).
constexpr acfResult ACF_OK = 0;
constexpr acfResult ACF_E_NOINTERFACE = static_cast<acfResult>(0x80000004u);
constexpr acfResult ACF_E_POINTER = static_cast<acfResult>(0x80000005u);
constexpr acfResult ACF_E_UNEXPECTED = static_cast<acfResult>(0x8000FFFFu);
