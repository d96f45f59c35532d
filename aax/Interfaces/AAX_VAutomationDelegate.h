/*
 * Adapts the host's automation interface to the plug-in's AAX_IAutomationDelegate. Each call
 * forwards to the interface held in mV1. Copying is disabled, so the held host reference is never
 * shared between two proxies.
 */
#pragma once

#include "AAX_IACFAutomationDelegate.h"
#include "AAX_IAutomationDelegate.h"
#include "CACFInterfacePtr.h"

// Automation proxy over the host's automation delegate; without it every operation answers
// AAX_ERROR_NULL_OBJECT.
class AAX_VAutomationDelegate final : public AAX_IAutomationDelegate
{
public:
    // Explicit, so a raw host pointer never converts into a proxy implicitly.
    explicit AAX_VAutomationDelegate(IACFUnknown* hostObject);
    ~AAX_VAutomationDelegate() override;

    AAX_VAutomationDelegate(const AAX_VAutomationDelegate&) = delete;
    AAX_VAutomationDelegate& operator=(const AAX_VAutomationDelegate&) = delete;

    AAX_Result RegisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result UnregisterParameter(AAX_CParamID iParameterID) override;
    AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) const override;
    AAX_Result PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) const override;
    AAX_Result PostTouchRequest(AAX_CParamID iParameterID) override;
    AAX_Result PostReleaseRequest(AAX_CParamID iParameterID) override;
    AAX_Result GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched) override;

private:
    // The host automation interface that every operation forwards to.
    CACFInterfacePtr<AAX_IACFAutomationDelegate> mV1;
};
