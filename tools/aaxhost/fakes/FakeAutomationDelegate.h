#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "CallLog.h"
#include "FakeUnknown.h"

namespace aaxhost
{
// The host automation delegate; every call is logged with its arguments.
class FakeAutomationDelegate final : public AAX_IACFAutomationDelegate, public FakeUnknown
{
public:
    explicit FakeAutomationDelegate(const Versions& versions = {1});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFAutomationDelegate*>(this); }

    AAX_Result RegisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result UnregisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) override;
    AAX_Result PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) override;
    AAX_Result PostTouchRequest(AAX_CParamID iParameterID) override;
    AAX_Result PostReleaseRequest(AAX_CParamID iParameterID) override;
    AAX_Result GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched) override;

    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;

private:
    ~FakeAutomationDelegate() override;
};
} // namespace aaxhost
