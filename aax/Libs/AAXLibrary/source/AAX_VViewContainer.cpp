/*
 * Gives a plug-in view access to the container the host puts it in: its type, native pointer,
 * modifier keys, resizing and the forwarding of parameter mouse events. The first and second
 * container versions are queried on the host object. Single-parameter calls use the first version,
 * and calls for several parameters use the second. When a version is missing, most calls return
 * AAX_ERROR_UNIMPLEMENTED, but the type, pointer and resize calls fall back to fixed answers.
 */
#include "AAX_VViewContainer.h"

#include "AAX_UIDs.h"

AAX_VViewContainer::AAX_VViewContainer(IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return;
    mIViewContainer.query(hostObject, IID_IAAXViewContainerV1);
    mIViewContainerV2.query(hostObject, IID_IAAXViewContainerV2);
}

AAX_VViewContainer::~AAX_VViewContainer()
{
    // The container's references are the host's to manage: give them up without releasing.
    mIViewContainer.detach();
    mIViewContainerV2.detach();
}

int32_t AAX_VViewContainer::GetType()
{
    // Without a container the type reads as AAX_eViewContainer_Type_NULL, so callers can check it
    // before using GetPtr.
    return mIViewContainer ? mIViewContainer->GetType() : static_cast<int32_t>(AAX_eViewContainer_Type_NULL);
}

void* AAX_VViewContainer::GetPtr()
{
    return mIViewContainer ? mIViewContainer->GetPtr() : nullptr;
}

AAX_Result AAX_VViewContainer::GetModifiers(uint32_t* oModifiers)
{
    return mIViewContainer ? mIViewContainer->GetModifiers(oModifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::SetViewSize(AAX_Point& iSize)
{
    // A resize without a container reports AAX_SUCCESS although nothing is done, so callers cannot
    // tell from the result.
    return mIViewContainer ? mIViewContainer->SetViewSize(iSize) : AAX_SUCCESS;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDown(AAX_CParamID iParameterID, uint32_t iModifiers)
{
    return mIViewContainer ? mIViewContainer->HandleParameterMouseDown(iParameterID, iModifiers)
                           : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDrag(AAX_CParamID iParameterID, uint32_t iModifiers)
{
    return mIViewContainer ? mIViewContainer->HandleParameterMouseDrag(iParameterID, iModifiers)
                           : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers)
{
    return mIViewContainer ? mIViewContainer->HandleParameterMouseUp(iParameterID, iModifiers)
                           : AAX_ERROR_UNIMPLEMENTED;
}

// iParameterIDs must hold iNumOfParams entries; the wrapper does not read them and passes both to
// the host.
AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs,
                                                                 uint32_t iNumOfParams, uint32_t iModifiers)
{
    return mIViewContainerV2
               ? mIViewContainerV2->HandleMultipleParametersMouseDown(iParameterIDs, iNumOfParams, iModifiers)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs,
                                                                 uint32_t iNumOfParams, uint32_t iModifiers)
{
    return mIViewContainerV2
               ? mIViewContainerV2->HandleMultipleParametersMouseDrag(iParameterIDs, iNumOfParams, iModifiers)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs,
                                                               uint32_t iNumOfParams, uint32_t iModifiers)
{
    return mIViewContainerV2
               ? mIViewContainerV2->HandleMultipleParametersMouseUp(iParameterIDs, iNumOfParams, iModifiers)
               : AAX_ERROR_UNIMPLEMENTED;
}
