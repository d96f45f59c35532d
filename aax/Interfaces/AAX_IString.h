#pragma once

#include <cstdint>

// Text crossing the plug-in/host boundary. Both sides read and write each other's strings only
// through these virtual operations, so neither depends on the other's storage. The bytes are not
// interpreted: a text is a zero-terminated run of 8-bit characters.
class AAX_IString
{
public:
    virtual ~AAX_IString() = default;

    virtual uint32_t Length() const = 0;
    virtual uint32_t MaxLength() const = 0;
    // Valid until the string is next changed.
    virtual const char* Get() const = 0;
    virtual void Set(const char* iString) = 0;
    virtual AAX_IString& operator=(const char* iString) = 0;
    virtual AAX_IString& operator=(const AAX_IString& iOther) = 0;

protected:
    AAX_IString() = default;
    AAX_IString(const AAX_IString&) = default;
};
