#pragma once

#include "AAX_IACFTransport_V2.h"

// Host side, third version: high-definition time code.
class AAX_IACFTransport_V3 : public AAX_IACFTransport_V2
{
public:
    virtual AAX_Result GetHDTimeCodeInfo(AAX_EFrameRate* oHDFrameRate, int64_t* oHDOffset) = 0;

protected:
    ~AAX_IACFTransport_V3() = default;
};
