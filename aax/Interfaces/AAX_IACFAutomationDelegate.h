/*
 * Host automation across the module boundary: every call names a parameter by its identifier and
 * returns a result code, with the touch state written through a pointer.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side, first version of the automation delegate.
class AAX_IACFAutomationDelegate : public IACFUnknown
{
public:
    virtual AAX_Result RegisterParameter(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result UnregisterParameter(AAX_CParamID iParameterID) = 0;
    // Non-const here, though the module-side delegate declares both post calls const.
    virtual AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    virtual AAX_Result PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    virtual AAX_Result PostTouchRequest(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result PostReleaseRequest(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched) = 0;

protected:
    ~AAX_IACFAutomationDelegate() = default;
};
