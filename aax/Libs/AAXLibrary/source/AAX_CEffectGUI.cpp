/*
 * Provides the base behaviour of an effect's GUI object. It wraps the host controller, transport
 * and view container in proxies, and holds a reference to the effect's parameter object.
 * Initialize releases everything held, rebuilds the proxies and then asks the derived class to
 * create its contents. SetViewContainer installs or removes the host view through the derived
 * create and delete hooks, and on install replays every parameter through ParameterUpdated.
 * Uninitialize detaches the view before releasing the rest, and most host callbacks here succeed
 * without doing anything.
 */
#include "AAX_CEffectGUI.h"

#include "AAX_CString.h"
#include "AAX_IEffectParameters.h"
#include "AAX_Init.h"
#include "AAX_UIDs.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"

AAX_CEffectGUI::AAX_CEffectGUI() = default;

AAX_CEffectGUI::~AAX_CEffectGUI()
{
    // The derived class is gone by now, so a container still set cannot be detached through it;
    // the derived destructor removes its own view. Only the proxy is dropped here.
    delete mViewContainer;
    mViewContainer = nullptr;
    ReleaseAll();
}

void AAX_CEffectGUI::ReleaseAll() noexcept
{
    // The parameter object came from QueryInterface, so it is given back with Release rather than
    // deleted.
    if (mEffectParameters != nullptr)
    {
        mEffectParameters->Release();
        mEffectParameters = nullptr;
    }
    delete mController;
    mController = nullptr;
    delete mTransport;
    mTransport = nullptr;
}

AAX_Result AAX_CEffectGUI::Initialize(IACFUnknown* iController)
{
    // Releasing first lets Initialize run again without leaking what an earlier call obtained.
    ReleaseAll();

    // A controller without a component factory makes the proxy throw; the failure must end
    // here, as a result code, instead of travelling into the host.
    try
    {
        mController = new AAX_VController(iController);
    }
    catch (acfResult)
    {
        return AAX_ERROR_ACF_ERROR;
    }
    if (iController == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    void* parameters = nullptr;
    // A controller that does not answer with the parameters interface leaves mEffectParameters
    // null, and UpdateAllParameters then does nothing.
    if (iController->QueryInterface(IID_IAAXEffectParametersV1, &parameters) == ACF_OK &&
        parameters != nullptr)
        mEffectParameters =
            static_cast<AAX_IEffectParameters*>(static_cast<AAX_IACFEffectParameters*>(parameters));

    mTransport = new AAX_VTransport(iController);

    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    // The view is detached through the derived hook first, while the derived class still exists.
    if (mViewContainer != nullptr)
        SetViewContainer(nullptr);
    ReleaseAll();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::NotificationReceived(AAX_CTypeID, const void*, uint32_t)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer(IACFUnknown* iViewContainer)
{
    if (iViewContainer == nullptr)
    {
        // The derived hook runs while the proxy still exists, so it can still reach the container
        // it is tearing down.
        DeleteViewContainer();
        delete mViewContainer;
        mViewContainer = nullptr;
        return AAX_SUCCESS;
    }

    // The new proxy is built before the old one is deleted.
    auto* const replacement = new AAX_VViewContainer(iViewContainer);
    delete mViewContainer;
    mViewContainer = replacement;

    CreateViewContainer();
    // A newly attached view is told about every parameter once.
    UpdateAllParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::GetViewSize(AAX_Point*) const
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Draw(AAX_Rect*)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::TimerWakeup()
{
    AAXRunPlatformIdle();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::ParameterUpdated(AAX_CParamID)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::GetCustomLabel(AAX_EPlugInStrings, AAX_IString*) const
{
    // Unless a derived class overrides this, no custom label is supplied and the string is left
    // unchanged.
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectGUI::SetControlHighlightInfo(AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor)
{
    return AAX_SUCCESS;
}

AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() const noexcept
{
    return mViewContainer;
}

int32_t AAX_CEffectGUI::GetViewContainerType() const
{
    // With no container, the NULL container type is reported.
    return mViewContainer != nullptr ? mViewContainer->GetType()
                                     : static_cast<int32_t>(AAX_eViewContainer_Type_NULL);
}

void* AAX_CEffectGUI::GetViewContainerPtr() const
{
    return mViewContainer != nullptr ? mViewContainer->GetPtr() : nullptr;
}

void AAX_CEffectGUI::UpdateAllParameters()
{
    if (mEffectParameters == nullptr)
        return;

    int32_t numParameters = 0;
    if (mEffectParameters->GetNumberOfParameters(&numParameters) != AAX_SUCCESS)
        return;

    // Indices whose identifier cannot be fetched are skipped, and a failing count stops the walk
    // before any update.
    for (int32_t index = 0; index < numParameters; ++index)
    {
        AAX_CString identifier;
        if (mEffectParameters->GetParameterIDFromIndex(index, &identifier) == AAX_SUCCESS)
            ParameterUpdated(identifier.Get());
    }
}
