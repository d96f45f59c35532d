/*
 * The host window a plug-in view sits in: its size, modifier keys and per-parameter mouse events.
 */
#pragma once

#include "AAX.h"
#include "IACFUnknown.h"

// Host side, first version of the view container.
class AAX_IACFViewContainer : public IACFUnknown
{
public:
    // These two return raw values, not result codes, so they have no way to report a failure.
    virtual int32_t GetType() = 0;
    virtual void* GetPtr() = 0;
    virtual AAX_Result GetModifiers(uint32_t* oModifiers) = 0;
    virtual AAX_Result SetViewSize(AAX_Point& iSize) = 0;
    virtual AAX_Result HandleParameterMouseDown(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;

protected:
    ~AAX_IACFViewContainer() = default;
};
