/*
 * Wraps a host property map so a plug-in can set and read effect properties. Create builds a new
 * map through the host's component factory, while Acquire wraps one the host already has; both
 * pick up the second and third map versions and the description services when offered. Plain
 * values go to the host map, with stem formats screened first when no description services were
 * found. Pointer values go to the third version or, without it, to a local table limited to a
 * fixed set of identifiers. GetIUnknown hands the newest version to the host.
 */
#include "AAX_VPropertyMap.h"

#include "AAX_UIDs.h"
#include "IACFComponentFactory.h"

#include <set>

namespace
{
// The pointer properties a map without the host's third version keeps itself: the process
// procedures, their companions and file names. Made once, thread-safely, on first use.
const std::set<int32_t>& locallyKeptPointerProperties()
{
    static const std::set<int32_t> identifiers{
        AAX_eProperty_NativeProcessProc,    AAX_eProperty_NativeInstanceInitProc,
        AAX_eProperty_NativeBackgroundProc, AAX_eProperty_TIDLLFileName,
        AAX_eProperty_TIProcessProc,        AAX_eProperty_TIInstanceInitProc,
        AAX_eProperty_TIBackgroundProc};
    return identifiers;
}

// The two "no format" values that every host understands.
constexpr uint32_t kStemFormatNoneAny = 0xFFFF0000u;
constexpr uint32_t kStemFormatNone = 0xFF9C0000u;
// Layout numbers are the upper 16 bits of a stem format; above this one, a format is refused when
// no description services were found.
constexpr uint32_t kLastClassicLayout = 12;
} // namespace

AAX_VPropertyMap* AAX_VPropertyMap::Create(IACFUnknown* iHostObject)
{
    if (iHostObject == nullptr)
        return nullptr;

    CACFInterfacePtr<IACFComponentFactory> factory;
    void* rawFactory = nullptr;
    // Failing to get the factory gives null rather than a map without a host interface.
    if (iHostObject->QueryInterface(IID_IACFComponentFactory, &rawFactory) != ACF_OK)
        return nullptr;
    factory.attach(static_cast<IACFComponentFactory*>(rawFactory));

    auto* map = new AAX_VPropertyMap();
    if (!factory)
        return map;

    void* rawMap = nullptr;
    // On failure any pointer the factory still wrote is released; the map is still returned, and
    // calls that need the host map then fail.
    if (factory->CreateComponent(AAXCompatibility_PropertyMap, nullptr, IID_IAAXPropertyMapV1, &rawMap) ==
        ACF_OK)
        map->mIACFPropertyMap.attach(static_cast<AAX_IACFPropertyMap*>(rawMap));
    else if (rawMap != nullptr)
        static_cast<IACFUnknown*>(rawMap)->Release();

    if (map->mIACFPropertyMap)
    {
        map->mIACFPropertyMapV2.query(map->mIACFPropertyMap.get(), IID_IAAXPropertyMapV2);
        map->mIACFPropertyMapV3.query(map->mIACFPropertyMap.get(), IID_IAAXPropertyMapV3);
    }

    // The description services decide which stem formats a map may carry; they may be reached
    // through any of these objects.
    IACFUnknown* const sources[] = {iHostObject, factory.get(), map->mIACFPropertyMapV2.get(),
                                    map->mIACFPropertyMapV3.get(), map->mIACFPropertyMap.get()};
    // The first source that answers wins; null sources, such as versions the host did not offer,
    // are skipped.
    for (IACFUnknown* source : sources)
    {
        if (map->mIACFDescriptionHost)
            break;
        if (source != nullptr)
            map->mIACFDescriptionHost.query(source, IID_IAAXDescriptionHostV1);
    }
    return map;
}

AAX_VPropertyMap* AAX_VPropertyMap::Acquire(IACFUnknown* iPropertyMapObject)
{
    auto* map = new AAX_VPropertyMap();
    if (iPropertyMapObject != nullptr)
    {
        // Unlike Create, all four interfaces are looked for on the one object the host handed
        // over.
        map->mIACFPropertyMap.query(iPropertyMapObject, IID_IAAXPropertyMapV1);
        map->mIACFPropertyMapV2.query(iPropertyMapObject, IID_IAAXPropertyMapV2);
        map->mIACFPropertyMapV3.query(iPropertyMapObject, IID_IAAXPropertyMapV3);
        map->mIACFDescriptionHost.query(iPropertyMapObject, IID_IAAXDescriptionHostV1);
    }
    return map;
}

AAX_VPropertyMap::~AAX_VPropertyMap()
{
    mLocalPointerProperties.clear();
    mIACFDescriptionHost.reset();
    mIACFPropertyMapV3.reset();
    mIACFPropertyMapV2.reset();
    mIACFPropertyMap.reset();
}

AAX_CBoolean AAX_VPropertyMap::GetProperty(AAX_EProperty inProperty, AAX_CPropertyValue* outValue) const
{
    return mIACFPropertyMap ? mIACFPropertyMap->GetProperty(inProperty, outValue) : AAX_CBoolean(false);
}

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty(AAX_EProperty inProperty, const void** outValue) const
{
    if (mIACFPropertyMapV3)
        return mIACFPropertyMapV3->GetPointerProperty(inProperty, outValue);
    // Without the third version the local table answers; a null output pointer or an identifier
    // never stored gives false and leaves the output as it was.
    if (outValue == nullptr)
        return false;
    const auto found = mLocalPointerProperties.find(inProperty);
    if (found == mLocalPointerProperties.end())
        return false;
    *outValue = found->second;
    return true;
}

AAX_Result AAX_VPropertyMap::AddProperty(AAX_EProperty inProperty, AAX_CPropertyValue inValue)
{
    if ((inProperty == AAX_eProperty_InputStemFormat || inProperty == AAX_eProperty_OutputStemFormat) &&
        !mIACFDescriptionHost)
    {
        const auto format = static_cast<uint32_t>(inValue);
        // Example: format 0x000D0002 has layout 13, above the last classic layout 12, so it is
        // refused; 0x00050002 has layout 5 and goes on to the host.
        const uint32_t layout = (format >> 16) & 0xFFFFu;
        if (format != kStemFormatNoneAny && format != kStemFormatNone && layout > kLastClassicLayout)
            return AAX_ERROR_PROPERTY_UNDEFINED;
    }
    return mIACFPropertyMap ? mIACFPropertyMap->AddProperty(inProperty, inValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VPropertyMap::AddPointerProperty(AAX_EProperty inProperty, const char* inValue)
{
    // A string is passed on as an untyped pointer; in the local table only the pointer is kept, so
    // the text must outlive the map.
    return AddPointerProperty(inProperty, static_cast<const void*>(inValue));
}

AAX_Result AAX_VPropertyMap::AddPointerProperty(AAX_EProperty inProperty, const void* inValue)
{
    if (mIACFPropertyMapV3)
        return mIACFPropertyMapV3->AddPointerProperty(inProperty, inValue);
    if (locallyKeptPointerProperties().count(inProperty) == 0)
        return AAX_ERROR_UNIMPLEMENTED;
    // Adding an identifier again replaces the earlier pointer.
    mLocalPointerProperties[inProperty] = inValue;
    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty(AAX_EProperty inProperty)
{
    return mIACFPropertyMap ? mIACFPropertyMap->RemoveProperty(inProperty) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VPropertyMap::AddPropertyWithIDArray(AAX_EProperty inProperty,
                                                    const AAX_SPlugInIdentifierTriad* inPluginIDs,
                                                    uint32_t inNumPluginIDs)
{
    return mIACFPropertyMapV2
               ? mIACFPropertyMapV2->AddPropertyWithIDArray(inProperty, inPluginIDs, inNumPluginIDs)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_CBoolean AAX_VPropertyMap::GetPropertyWithIDArray(AAX_EProperty inProperty,
                                                      const AAX_SPlugInIdentifierTriad** outPluginIDs,
                                                      uint32_t* outNumPluginIDs) const
{
    return mIACFPropertyMapV2
               ? mIACFPropertyMapV2->GetPropertyWithIDArray(inProperty, outPluginIDs, outNumPluginIDs)
               : AAX_CBoolean(false);
}

IACFUnknown* AAX_VPropertyMap::GetIUnknown()
{
    // Prefers the newest version the map holds; with none it returns null, which
    // AAX_VEffectDescriptor passes on to the host unchanged.
    if (mIACFPropertyMapV3)
        return mIACFPropertyMapV3.get();
    if (mIACFPropertyMapV2)
        return mIACFPropertyMapV2.get();
    return mIACFPropertyMap.get();
}
