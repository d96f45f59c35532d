#pragma once

#include "AAX_IACFHostServices_V3.h"
#include "AAX_IHostServices.h"
#include "CACFInterfacePtr.h"

// The module's one host-services proxy. The host's objects are made through its component
// factory; each operation goes to the version that provides it, and a missing version never
// reaches the host.
class AAX_VHostServices final : public AAX_IHostServices
{
public:
    // A null host object, or one without a component factory, gives a proxy without interfaces.
    explicit AAX_VHostServices(IACFUnknown* hostObject);
    ~AAX_VHostServices() override;

    AAX_VHostServices(const AAX_VHostServices&) = delete;
    AAX_VHostServices& operator=(const AAX_VHostServices&) = delete;

    AAX_Result HandleAssertFailure(const char* iFile, int32_t iLine, const char* iCondition,
                                   int32_t iFlags) const override;
    AAX_Result Trace(int32_t iPriority, const char* iMessage) const override;
    AAX_Result StackTrace(int32_t iTracePriority, int32_t iStackTracePriority,
                          const char* iMessage) const override;

private:
    CACFInterfacePtr<AAX_IACFHostServices> mV1;
    CACFInterfacePtr<AAX_IACFHostServices_V2> mV2;
    CACFInterfacePtr<AAX_IACFHostServices_V3> mV3;
};
