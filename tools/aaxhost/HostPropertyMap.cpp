/*
 * Keeps a plug-in's properties in a shared PropertyRecord. Plain values go in an ordered list with
 * at most one entry per property, and pointer values go in a separate keyed map. The constructor's
 * version set decides which interface IDs are registered, but every version works on the same
 * record. Lookups that fail return false and leave the output untouched. Properties given as ID
 * arrays are not stored.
 */
#include "HostPropertyMap.h"

#include "AAX_UIDs.h"

#include <algorithm>

namespace aaxhost
{
HostPropertyMap::HostPropertyMap(const Versions& versions) : mRecord(std::make_shared<PropertyRecord>())
{
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFPropertyMap*>(this));
    // The unknown interface is always registered; a version missing from the set has its interface
    // ID left unregistered.
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXPropertyMapV1, static_cast<AAX_IACFPropertyMap*>(this));
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXPropertyMapV2, static_cast<AAX_IACFPropertyMap_V2*>(this));
    if (versions.count(3) != 0)
        offerSelf(IID_IAAXPropertyMapV3, static_cast<AAX_IACFPropertyMap_V3*>(this));
}

HostPropertyMap::~HostPropertyMap() = default;

AAX_CBoolean HostPropertyMap::GetProperty(AAX_EProperty inProperty, AAX_CPropertyValue* outValue)
{
    if (!mRecord->has(inProperty))
        return false;
    // With a null output, the call still reports whether the property exists.
    if (outValue != nullptr)
        *outValue = mRecord->value(inProperty);
    return true;
}

AAX_Result HostPropertyMap::AddProperty(AAX_EProperty inProperty, AAX_CPropertyValue inValue)
{
    // A linear search keeps list order and one entry per ID. For example, adding property 5 as 2
    // and then as 3 leaves a single entry holding 3, in its first position.
    for (auto& [id, stored] : mRecord->values)
    {
        if (id == inProperty)
        {
            stored = inValue;
            return AAX_SUCCESS;
        }
    }
    mRecord->values.emplace_back(inProperty, inValue);
    return AAX_SUCCESS;
}

AAX_Result HostPropertyMap::RemoveProperty(AAX_EProperty inProperty)
{
    auto& values = mRecord->values;
    values.erase(std::remove_if(values.begin(), values.end(),
                                [inProperty](const auto& entry) { return entry.first == inProperty; }),
                 values.end());
    // Removal clears both stores, so a property is gone after one call whichever way it was added.
    mRecord->pointers.erase(inProperty);
    return AAX_SUCCESS;
}

AAX_Result HostPropertyMap::AddPropertyWithIDArray(AAX_EProperty, const AAX_SPlugInIdentifierTriad*, uint32_t)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_CBoolean HostPropertyMap::GetPropertyWithIDArray(AAX_EProperty, const AAX_SPlugInIdentifierTriad**,
                                                     uint32_t*)
{
    return false;
}

AAX_CBoolean HostPropertyMap::GetPointerProperty(AAX_EProperty inProperty, const void** outValue)
{
    const auto found = mRecord->pointers.find(inProperty);
    if (found == mRecord->pointers.end())
        return false;
    if (outValue != nullptr)
        *outValue = found->second;
    return true;
}

AAX_Result HostPropertyMap::AddPointerProperty(AAX_EProperty inProperty, const void* inValue)
{
    // The map's subscript inserts or overwrites, so the last pointer given for a property wins.
    mRecord->pointers[inProperty] = inValue;
    return AAX_SUCCESS;
}
} // namespace aaxhost
