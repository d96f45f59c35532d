#pragma once

#include "AAX_IACFController_V2.h"

// Host side, third version: target platform and offline (AudioSuite) rendering.
class AAX_IACFController_V3 : public AAX_IACFController_V2
{
public:
    virtual AAX_Result GetPlugInTargetPlatform(AAX_CTargetPlatform* oTargetPlatform) = 0;
    virtual AAX_Result GetIsAudioSuite(AAX_CBoolean* oIsAudioSuite) = 0;

protected:
    ~AAX_IACFController_V3() = default;
};
