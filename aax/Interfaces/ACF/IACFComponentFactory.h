#pragma once

#include "IACFUnknown.h"

// The host's object factory, reached by querying a host object. Every host-side object that
// the module asks for by class (host services, collections, descriptors, property maps, page
// tables) comes from its one creation operation.
class IACFComponentFactory : public IACFUnknown
{
public:
    virtual acfResult CreateComponent(const acfCLSID& clsid, IACFUnknown* pUnkOuter, const acfIID& iid,
                                      void** ppOut) = 0;

protected:
    ~IACFComponentFactory() = default;
};

// {382B6A96-7FD0-11D6-BCFE-00306542A024}
constexpr acfIID IID_IACFComponentFactory = {
    0x382B6A96, 0x7FD0, 0x11D6, {0xBC, 0xFE, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
