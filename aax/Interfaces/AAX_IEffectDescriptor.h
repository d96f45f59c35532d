#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IComponentDescriptor;
class AAX_IPropertyMap;

// One effect: its names, category, factory procedures, meters and processing components.
// Component descriptors and maps it hands out stay owned by the descriptor.
class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual AAX_Result AddComponent(AAX_IComponentDescriptor* inComponentDescriptor) = 0;
    // Called once per name.
    virtual AAX_Result AddName(const char* inPlugInName) = 0;
    virtual AAX_Result AddCategory(uint32_t inCategory) = 0;
    virtual AAX_Result AddCategoryBypassParameter(uint32_t inCategory, AAX_CParamID inParamID) = 0;
    // Selector kAAX_ProcPtrID_Create_EffectParameters or kAAX_ProcPtrID_Create_EffectGUI.
    virtual AAX_Result AddProcPtr(void* inProcPtr, AAX_CProcPtrID inProcID) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result SetProperties(AAX_IPropertyMap* inProperties) = 0;
    virtual AAX_Result AddResourceInfo(AAX_EResourceType inResourceType, const char* inInfo) = 0;
    virtual AAX_Result AddMeterDescription(AAX_CTypeID inMeterID, const char* inMeterName,
                                           AAX_IPropertyMap* inProperties) = 0;
    virtual AAX_Result AddControlMIDINode(AAX_CTypeID inNodeID, AAX_EMIDINodeType inNodeType,
                                          const char* inNodeName, uint32_t inChannelMask) = 0;
};
