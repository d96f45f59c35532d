#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side: the collection a module describes itself into. Its first four operations after
// the unknown's belong to the host's own use; the module never calls them, but they hold their
// places.
class AAX_IACFCollection : public IACFUnknown
{
public:
    virtual AAX_Result HostReserved3() = 0;
    virtual AAX_Result HostReserved4() = 0;
    virtual AAX_Result HostReserved5() = 0;
    virtual AAX_Result HostReserved6() = 0;
    virtual AAX_Result AddEffect(const char* inEffectID, IACFUnknown* inEffectDescriptor) = 0;
    virtual AAX_Result SetManufacturerName(const char* inPackageName) = 0;
    virtual AAX_Result AddPackageName(const char* inPackageName) = 0;
    virtual AAX_Result SetPackageVersion(uint32_t inVersion) = 0;
    virtual AAX_Result SetProperties(IACFUnknown* inProperties) = 0;

protected:
    ~AAX_IACFCollection() = default;
};
