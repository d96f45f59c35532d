#pragma once

#include "AAX_Enums.h"
#include "AAX_IACFViewContainer_V2.h"
#include "CallLog.h"
#include "FakeUnknown.h"

#include <functional>

namespace aaxhost
{
// The host window that holds the editor; every call is logged with its arguments.
class FakeViewContainer final : public AAX_IACFViewContainer_V2, public FakeUnknown
{
public:
    explicit FakeViewContainer(const Versions& versions = {1, 2});

    AAXHOST_FAKE_UNKNOWN()

    // This object as the host hands it to the module.
    IACFUnknown* unknown() noexcept { return static_cast<AAX_IACFViewContainer*>(this); }

    int32_t GetType() override;
    void* GetPtr() override;
    AAX_Result GetModifiers(uint32_t* oModifiers) override;
    AAX_Result SetViewSize(AAX_Point& iSize) override;
    AAX_Result HandleParameterMouseDown(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    AAX_Result HandleParameterMouseDrag(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    AAX_Result HandleParameterMouseUp(AAX_CParamID iParameterID, uint32_t iModifiers) override;
    AAX_Result HandleMultipleParametersMouseDown(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                                 uint32_t iModifiers) override;
    AAX_Result HandleMultipleParametersMouseDrag(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                                 uint32_t iModifiers) override;
    AAX_Result HandleMultipleParametersMouseUp(const AAX_CParamID* iParameterIDs, uint32_t iNumOfParams,
                                               uint32_t iModifiers) override;

    CallLog log;
    // What every operation answers.
    AAX_Result answer = AAX_SUCCESS;
    // What GetType and GetPtr answer.
    int32_t type = AAX_eViewContainer_Type_HWND;
    void* nativeView = nullptr;
    // Called with every size the plug-in asks its view to have, as a host resizes its window.
    std::function<void(const AAX_Point&)> onSetViewSize;

private:
    ~FakeViewContainer() override;
};
} // namespace aaxhost
