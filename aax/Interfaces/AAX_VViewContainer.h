/*
 * Declares a proxy that passes editor requests to the host window holding the view. It reports the
 * window's type, native pointer and modifier keys, asks for a resize, and hands parameter
 * mouse-down, drag and up events to the host, either for single parameters or for lists of them.
 * Two version holders carry the host interfaces.
 */
#pragma once

#include "AAX_IACFViewContainer_V2.h"
#include "AAX_IViewContainer.h"
#include "CACFInterfacePtr.h"

// Proxy over the host window that holds the editor. It gives up its interface pointers on
// destruction without releasing them: the host keeps the container's lifetime to itself.
class AAX_VViewContainer final : public AAX_IViewContainer
{
public:
    explicit AAX_VViewContainer(IACFUnknown* hostObject);
    ~AAX_VViewContainer() override;

    AAX_VViewContainer(const AAX_VViewContainer&) = delete;
    AAX_VViewContainer& operator=(const AAX_VViewContainer&) = delete;

    // GetPtr answers an untyped pointer, and GetType is the only shown way to tell what that
    // pointer refers to.
    int32_t GetType() override;
    void* GetPtr() override;
    AAX_Result GetModifiers(uint32_t* oModifiers) override;
    AAX_Result SetViewSize(AAX_Point& iSize) override;
    AAX_Result HandleParameterMouseDown(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    AAX_Result HandleParameterMouseDrag(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    AAX_Result HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    // iParameterIDs is read as an array of iNumOfParams parameter IDs, and all of them receive the
    // same event and iModifiers.
    AAX_Result HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                                 uint32_t iModifiers) override;
    AAX_Result HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                                 uint32_t iModifiers) override;
    AAX_Result HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                               uint32_t iModifiers) override;

private:
    // Because these holders are detached on destruction rather than reset, their references are
    // never released.
    CACFInterfacePtr<AAX_IACFViewContainer> mIViewContainer;
    CACFInterfacePtr<AAX_IACFViewContainer_V2> mIViewContainerV2;
};
