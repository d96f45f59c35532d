/*
 * Adds mouse handling for a group of parameters at once, mirroring the single-parameter calls of
 * the first version.
 */
#pragma once

#include "AAX_IACFViewContainer.h"

// Host side, second version of the view container: mouse events on several parameters at once.
class AAX_IACFViewContainer_V2 : public AAX_IACFViewContainer
{
public:
    // iParameterIDs points to iNumOfParams identifiers; the modifiers apply to the whole group.
    virtual AAX_Result HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs,
                                                         uint32_t iNumOfParams, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs,
                                                         uint32_t iNumOfParams, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs,
                                                       uint32_t iNumOfParams, uint32_t iModifiers) = 0;

protected:
    ~AAX_IACFViewContainer_V2() = default;
};
