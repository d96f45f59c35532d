/*
 * Records what a plug-in declares about one effect into an EffectRecord that the descriptor shares
 * through record(). Names, categories, procedures, meters and components are appended in call
 * order, and duplicates are kept. Properties, resource info and MIDI nodes are accepted without
 * being recorded, or refused.
 */
#include "HostEffectDescriptor.h"

#include "AAX_UIDs.h"
#include "HostComponentDescriptor.h"
#include "HostPropertyMap.h"

namespace aaxhost
{
HostEffectDescriptor::HostEffectDescriptor() : mRecord(std::make_shared<EffectRecord>())
{
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFEffectDescriptor*>(this));
    offerSelf(IID_IAAXEffectDescriptorV1, static_cast<AAX_IACFEffectDescriptor*>(this));
    offerSelf(IID_IAAXEffectDescriptorV2, static_cast<AAX_IACFEffectDescriptor_V2*>(this));
}

HostEffectDescriptor::~HostEffectDescriptor() = default;

AAX_Result HostEffectDescriptor::AddComponent(IACFUnknown* inComponentDescriptor)
{
    // A null pointer, or a component descriptor not made by this host, casts to null and is
    // refused with the null-component error.
    auto* component = dynamic_cast<HostComponentDescriptor*>(inComponentDescriptor);
    if (component == nullptr)
        return AAX_ERROR_NULL_COMPONENT;
    mRecord->components.push_back(component->record());
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddName(const char* inPlugInName)
{
    // An empty name is refused as well as a null one.
    if (inPlugInName == nullptr || *inPlugInName == '\0')
        return AAX_ERROR_EMPTY_EFFECT_NAME;
    mRecord->names.emplace_back(inPlugInName);
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddCategory(uint32_t inCategory)
{
    mRecord->categories.push_back(inCategory);
    return AAX_SUCCESS;
}

// Recorded as a plain category; the bypass parameter ID is not kept.
AAX_Result HostEffectDescriptor::AddCategoryBypassParameter(uint32_t inCategory, AAX_CParamID)
{
    return AddCategory(inCategory);
}

AAX_Result HostEffectDescriptor::AddProcPtr(void* inProcPtr, AAX_CProcPtrID inProcID)
{
    if (inProcPtr == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // Stored as an ID and pointer pair; the same ID given twice gives two entries.
    mRecord->procedures.emplace_back(inProcID, inProcPtr);
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::SetProperties(IACFUnknown*)
{
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddResourceInfo(AAX_EResourceType, const char*)
{
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddMeterDescription(AAX_CTypeID inMeterID, const char* inMeterName,
                                                     IACFUnknown* inProperties)
{
    // Only a HostPropertyMap yields a property record. Any other or null map leaves the meter with
    // a null record, and a null name becomes an empty string.
    auto* map = dynamic_cast<HostPropertyMap*>(inProperties);
    mRecord->meters.push_back(
        {inMeterID, inMeterName != nullptr ? inMeterName : "", map != nullptr ? map->record() : nullptr});
    return AAX_SUCCESS;
}

AAX_Result HostEffectDescriptor::AddControlMIDINode(AAX_CTypeID, AAX_EMIDINodeType, const char*, uint32_t)
{
    return AAX_ERROR_UNIMPLEMENTED;
}
} // namespace aaxhost
