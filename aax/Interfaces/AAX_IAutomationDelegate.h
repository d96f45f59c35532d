#pragma once

#include "AAX.h"

// Host automation of the plug-in's parameters: registration, value requests and touch state.
class AAX_IAutomationDelegate
{
public:
    virtual ~AAX_IAutomationDelegate() = default;

    virtual AAX_Result RegisterParameter(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result UnregisterParameter(AAX_CParamID iParameterID) = 0;
    // Asks the host to set a normalized value; the host answers by updating the parameter.
    virtual AAX_Result PostSetValueRequest(AAX_CParamID iParameterID, double iNormalizedValue) const = 0;
    // Tells the host the value the parameter now holds.
    virtual AAX_Result PostCurrentValue(AAX_CParamID iParameterID, double iNormalizedValue) const = 0;
    virtual AAX_Result PostTouchRequest(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result PostReleaseRequest(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result GetTouchState(AAX_CParamID iParameterID, AAX_CBoolean* oTouched) = 0;
};
