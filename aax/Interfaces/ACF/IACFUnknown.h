#pragma once

#include "acfbasetypes.h"

// The root of every interface that crosses the module boundary by query: query-interface,
// add-reference and release, in that order, and nothing before them. It deliberately has no
// virtual destructor (that would move the three operations); objects are destroyed only by
// their own final release, so the destructor is protected.
class IACFUnknown
{
public:
    virtual acfResult QueryInterface(const acfIID& iid, void** ppOut) = 0;
    virtual acfUInt32 AddRef() = 0;
    virtual acfUInt32 Release() = 0;

protected:
    IACFUnknown() = default;
    IACFUnknown(const IACFUnknown&) = default;
    IACFUnknown& operator=(const IACFUnknown&) = default;
    ~IACFUnknown() = default;
};

// {00000000-0000-0000-C000-000000000046}
constexpr acfIID IID_IACFUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
