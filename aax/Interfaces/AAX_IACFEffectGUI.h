#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "IACFUnknown.h"

class AAX_IString;

// Rectangle of a view, in the host's drawing coordinates.
struct AAX_Rect
{
    float top;
    float left;
    float width;
    float height;
};

// Texts a plug-in may label itself with in the host's own user interface.
enum AAX_EPlugInStrings : int32_t
{
    AAX_ePlugInStrings_Analysis = 0,
    AAX_ePlugInStrings_MonoMode = 1,
    AAX_ePlugInStrings_MultiInputMode = 2,
    AAX_ePlugInStrings_RegionByRegionAnalysis = 3,
    AAX_ePlugInStrings_AllSelectedRegionsAnalysis = 4,
    AAX_ePlugInStrings_RegionName = 5,
    AAX_ePlugInStrings_ClipName = 6,
    AAX_ePlugInStrings_Progress = 7,
    AAX_ePlugInStrings_PlugInFileName = 8,
    AAX_ePlugInStrings_Preview = 9,
    AAX_ePlugInStrings_Render = 10,
    AAX_ePlugInStrings_Bypass = 11,
    AAX_ePlugInStrings_ClipNameSuffix = 12
};

// The effect-GUI object as the host drives it: the window side of a plug-in instance. The host
// relies on the order below.
class AAX_IACFEffectGUI : public IACFUnknown
{
public:
    virtual AAX_Result Initialize(IACFUnknown* iController) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived(AAX_CTypeID iNotificationType, const void* iNotificationData,
                                            uint32_t iNotificationDataSize) = 0;
    // A null container closes the window.
    virtual AAX_Result SetViewContainer(IACFUnknown* iViewContainer) = 0;
    virtual AAX_Result GetViewSize(AAX_Point* oViewSize) const = 0;
    virtual AAX_Result Draw(AAX_Rect* iDrawRect) = 0;
    virtual AAX_Result TimerWakeup() = 0;
    virtual AAX_Result ParameterUpdated(AAX_CParamID iParameterID) = 0;
    virtual AAX_Result GetCustomLabel(AAX_EPlugInStrings iSelector, AAX_IString* oString) const = 0;
    virtual AAX_Result SetControlHighlightInfo(AAX_CParamID iParameterID, AAX_CBoolean iIsHighlighted,
                                               AAX_EHighlightColor iColor) = 0;

protected:
    ~AAX_IACFEffectGUI() = default;
};
