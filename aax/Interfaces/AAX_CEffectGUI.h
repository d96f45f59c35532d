#pragma once

#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IViewContainer.h"

class AAX_VController;
class AAX_VTransport;
class AAX_VViewContainer;

// Base of the host's effect-GUI object: connects to the host's controller, finds the plug-in's
// effect-parameters object through it, and keeps the host's view container while a window is
// open. Making and removing the actual view is the derived class's work.
class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    AAX_CEffectGUI(const AAX_CEffectGUI&) = delete;
    AAX_CEffectGUI& operator=(const AAX_CEffectGUI&) = delete;

    AAX_Result Initialize(IACFUnknown* iController) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                    uint32_t iNotificationDataSize) override;
    AAX_Result SetViewContainer(IACFUnknown* iViewContainer) override;
    AAX_Result GetViewSize(AAX_Point* oViewSize) const override;
    AAX_Result Draw(AAX_Rect* iDrawRect) override;
    AAX_Result TimerWakeup() override;
    AAX_Result ParameterUpdated(AAX_CParamID iParameterID) override;
    AAX_Result GetCustomLabel(AAX_EPlugInStrings iSelector, AAX_IString* oString) const override;
    AAX_Result SetControlHighlightInfo(AAX_CParamID iParameterID, AAX_CBoolean iIsHighlighted,
                                       AAX_EHighlightColor iColor) override;

    // The plug-in's effect-parameters object, null before Initialize or when the host has none.
    AAX_IEffectParameters* GetEffectParameters() noexcept { return mEffectParameters; }
    const AAX_IEffectParameters* GetEffectParameters() const noexcept { return mEffectParameters; }
    // The host's view container while a window is open, else null.
    AAX_IViewContainer* GetViewContainer() const noexcept;
    // Its AAX_EViewContainer_Type, AAX_eViewContainer_Type_NULL without a container.
    int32_t GetViewContainerType() const;
    // The native view to attach to, null without a container.
    void* GetViewContainerPtr() const;

protected:
    virtual void CreateViewContents() = 0;
    virtual void CreateViewContainer() = 0;
    virtual void DeleteViewContainer() = 0;
    // Announces every parameter once through ParameterUpdated, in index order.
    virtual void UpdateAllParameters();

private:
    void ReleaseAll() noexcept;

    AAX_VController* mController = nullptr;
    AAX_IEffectParameters* mEffectParameters = nullptr;
    AAX_VViewContainer* mViewContainer = nullptr;
    AAX_VTransport* mTransport = nullptr;
};
