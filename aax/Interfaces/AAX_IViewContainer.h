#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// The host window that holds the plug-in's editor, and the mouse events the editor hands back
// to the host for its parameter shortcuts.
class AAX_IViewContainer
{
public:
    virtual ~AAX_IViewContainer() = default;

    // An AAX_EViewContainer_Type value.
    virtual int32_t GetType() = 0;
    // The native view to attach to, as GetType says.
    virtual void* GetPtr() = 0;
    virtual AAX_Result GetModifiers(uint32_t* oModifiers) = 0;
    virtual AAX_Result SetViewSize(AAX_Point& iSize) = 0;
    virtual AAX_Result HandleParameterMouseDown(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs,
                                                         uint32_t iNumOfParams, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs,
                                                         uint32_t iNumOfParams, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs,
                                                       uint32_t iNumOfParams, uint32_t iModifiers) = 0;
};
