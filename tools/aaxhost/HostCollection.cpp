/*
 * Builds a module's description into a shared Description: the manufacturer, the package names and
 * version, and one record for each effect, taken from the effect descriptors that this host made.
 * The reserved entries and SetProperties accept their calls and keep nothing.
 */
#include "HostCollection.h"

#include "AAX_UIDs.h"
#include "HostEffectDescriptor.h"

namespace aaxhost
{
HostCollection::HostCollection(std::shared_ptr<Description> description, bool offersDefinition)
    : mDescription(std::move(description))
{
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFCollection*>(this));
    offerSelf(IID_IAAXCollectionV1, static_cast<AAX_IACFCollection*>(this));
    // When offered, the plug-in definition id answers with this same collection object.
    if (offersDefinition)
        offerSelf(IID_IACFPluginDefinition, static_cast<AAX_IACFCollection*>(this));
}

HostCollection::~HostCollection() = default;

AAX_Result HostCollection::HostReserved3()
{
    return AAX_SUCCESS;
}

AAX_Result HostCollection::HostReserved4()
{
    return AAX_SUCCESS;
}

AAX_Result HostCollection::HostReserved5()
{
    return AAX_SUCCESS;
}

AAX_Result HostCollection::HostReserved6()
{
    return AAX_SUCCESS;
}

AAX_Result HostCollection::AddEffect(const char* inEffectID, IACFUnknown* inEffectDescriptor)
{
    // Only effect descriptors made by this host are recognised; any other object, null included,
    // is refused.
    auto* effect = dynamic_cast<HostEffectDescriptor*>(inEffectDescriptor);
    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;
    if (inEffectID == nullptr || *inEffectID == '\0')
        return AAX_ERROR_INVALID_ARGUMENT;
    // Ids are compared as strings, so the first effect with an id is kept and a second one with
    // the same id is refused without being added.
    for (const auto& existing : mDescription->effects)
        if (existing->identifier == inEffectID)
            return AAX_ERROR_DUPLICATE_EFFECT_ID;
    // The given id is written into the descriptor's record before the record joins the list.
    auto record = effect->record();
    record->identifier = inEffectID;
    mDescription->effects.push_back(record);
    return AAX_SUCCESS;
}

AAX_Result HostCollection::SetManufacturerName(const char* inPackageName)
{
    // A null name is stored as an empty string, here and in AddPackageName.
    mDescription->manufacturer = inPackageName != nullptr ? inPackageName : "";
    return AAX_SUCCESS;
}

AAX_Result HostCollection::AddPackageName(const char* inPackageName)
{
    mDescription->packageNames.emplace_back(inPackageName != nullptr ? inPackageName : "");
    return AAX_SUCCESS;
}

AAX_Result HostCollection::SetPackageVersion(uint32_t inVersion)
{
    mDescription->packageVersion = inVersion;
    return AAX_SUCCESS;
}

AAX_Result HostCollection::SetProperties(IACFUnknown*)
{
    return AAX_SUCCESS;
}
} // namespace aaxhost
