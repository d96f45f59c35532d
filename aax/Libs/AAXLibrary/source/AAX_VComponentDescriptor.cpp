/*
 * Describes one algorithm component to the host. The constructor obtains a host
 * component-descriptor interface, plus its V2 and V3 extensions where they are offered, and most
 * methods forward fields, ports, meters and process procedures to it. Property maps made here
 * belong to the descriptor and are deleted in its destructor. AddProcessProc prefers the host's V3
 * call; without it, ManuallyAddProcessProcs reads the procedures out of the property map and
 * registers them through the older native and TI calls.
 */
#include "AAX_VComponentDescriptor.h"

#include "AAX_CHostServices.h"
#include "AAX_UIDs.h"
#include "AAX_VPropertyMap.h"
#include "IACFComponentFactory.h"

#include <cstring>
#include <vector>

namespace
{
// Hosts key their assertion reports on source file and line; these lines name the checks of this
// file and stay fixed whatever its layout.
constexpr int32_t kAssertLineReadBufferLength = 89;
constexpr int32_t kAssertLineRemoveBufferLength = 93;

// Hands the host the map's underlying interface; a null map becomes a null interface.
IACFUnknown* hostInterfaceOf(AAX_IPropertyMap* map)
{
    return map != nullptr ? map->GetIUnknown() : nullptr;
}

// A procedure stored as a pointer property, back as the procedure type.
template <typename Procedure>
Procedure procedureFrom(const void* pointer)
{
    // Copies the bits, because C++ allows no direct cast from an object pointer to a function
    // pointer. The assertion below makes sure the sizes match, so the copy is exact.
    Procedure procedure = nullptr;
    static_assert(sizeof procedure == sizeof pointer, "procedures travel as pointer values");
    std::memcpy(&procedure, &pointer, sizeof procedure);
    return procedure;
}

// Reads a pointer property, giving null when the map does not hold it.
const void* pointerProperty(const AAX_IPropertyMap& map, AAX_EProperty property)
{
    const void* value = nullptr;
    if (!map.GetPointerProperty(property, &value))
        return nullptr;
    return value;
}

// Only logs a missing required property. Registration goes ahead, and the host receives a null
// value for that property.
void traceMissing(const AAX_IPropertyMap& map, AAX_EProperty property, const char* name)
{
    const void* value = nullptr;
    if (!map.GetPointerProperty(property, &value))
        AAX_CHostServices::Trace(
            AAX_eTracePriorityHost_High,
            "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for %s", name);
}
} // namespace

// Takes its own reference on the host object before attaching it. A null host leaves every
// interface empty, so calls then return AAX_ERROR_NULL_OBJECT, or AAX_ERROR_UNIMPLEMENTED for the
// V2-only call.
AAX_VComponentDescriptor::AAX_VComponentDescriptor(IACFUnknown* iHostObject)
{
    if (iHostObject == nullptr)
        return;
    iHostObject->AddRef();
    mHostObject.attach(iHostObject);

    CACFInterfacePtr<IACFComponentFactory> factory;
    if (factory.query(iHostObject, IID_IACFComponentFactory) == ACF_OK)
    {
        void* raw = nullptr;
        if (factory->CreateComponent(AAXCompatibility_ComponentDescriptor, nullptr,
                                     IID_IAAXComponentDescriptorV1, &raw) == ACF_OK)
            mIACFComponentDescriptor.attach(static_cast<AAX_IACFComponentDescriptor*>(raw));
    }
    // The V2 and V3 extensions are queried on the descriptor the factory created, not on the host
    // object, and only once that descriptor exists.
    if (mIACFComponentDescriptor)
        mIACFComponentDescriptorV2.query(mIACFComponentDescriptor.get(), IID_IAAXComponentDescriptorV2);
    if (mIACFComponentDescriptor)
        mIACFComponentDescriptorV3.query(mIACFComponentDescriptor.get(), IID_IAAXComponentDescriptorV3);
}

// Property maps are deleted first, while the descriptor still holds the host object they were
// created from. Then the interfaces are released newest first, and the host object last.
AAX_VComponentDescriptor::~AAX_VComponentDescriptor()
{
    for (AAX_VPropertyMap* map : mPropertyMaps)
        delete map;
    mPropertyMaps.clear();
    mIACFComponentDescriptorV3.reset();
    mIACFComponentDescriptorV2.reset();
    mIACFComponentDescriptor.reset();
    mHostObject.reset();
}

// Each V1 call below is forwarded unchanged and returns AAX_ERROR_NULL_OBJECT when no descriptor
// interface was created.
AAX_Result AAX_VComponentDescriptor::Clear()
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->Clear() : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioIn(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddAudioIn(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioOut(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddAudioOut(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddAudioBufferLength(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSampleRate(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddSampleRate(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddClock(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddClock(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSideChainIn(AAX_CFieldIndex inFieldIndex)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddSideChainIn(inFieldIndex)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddDataInPort(AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
                                                   AAX_EDataInPortType inPortType)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddDataInPort(inFieldIndex, inPacketSize, inPortType)
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem(AAX_CFieldIndex inFieldIndex, int32_t inStemFormat,
                                                      const char inNameUTF8[])
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddAuxOutputStem(inFieldIndex, inStemFormat, inNameUTF8)
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddPrivateData(AAX_CFieldIndex inFieldIndex, int32_t inDataSize,
                                                    int32_t inOptions)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddPrivateData(inFieldIndex, inDataSize, inOptions)
               : AAX_ERROR_NULL_OBJECT;
}

// Needs the V2 extension. Without it, including when no descriptor exists at all, the result is
// AAX_ERROR_UNIMPLEMENTED rather than AAX_ERROR_NULL_OBJECT.
AAX_Result AAX_VComponentDescriptor::AddTemporaryData(AAX_CFieldIndex inFieldIndex,
                                                      uint32_t inDataElementSize)
{
    return mIACFComponentDescriptorV2
               ? mIACFComponentDescriptorV2->AddTemporaryData(inFieldIndex, inDataElementSize)
               : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VComponentDescriptor::AddDmaInstance(AAX_CFieldIndex inFieldIndex, int32_t inDmaMode)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddDmaInstance(inFieldIndex, inDmaMode)
                                    : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMeters(AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs,
                                               uint32_t inMeterCount)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddMeters(inFieldIndex, inMeterIDs, inMeterCount)
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMIDINode(AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                                                 const char inNodeName[], uint32_t inChannelMask)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddMIDINode(inFieldIndex, inNodeType, inNodeName, inChannelMask)
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddReservedField(AAX_CFieldIndex inFieldIndex, uint32_t inFieldType)
{
    return mIACFComponentDescriptor ? mIACFComponentDescriptor->AddReservedField(inFieldIndex, inFieldType)
                                    : AAX_ERROR_NULL_OBJECT;
}

// The map is recorded so that the destructor deletes it, which means callers must not delete it
// themselves. A failed creation returns null and records nothing.
AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap()
{
    AAX_VPropertyMap* const map = AAX_VPropertyMap::Create(mHostObject.get());
    if (map != nullptr)
        mPropertyMaps.insert(map);
    return map;
}

// Makes a new map owned by this descriptor and copies into it every property the source holds. A
// null source yields an empty new map, and a failed creation yields null.
AAX_IPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap(AAX_IPropertyMap* inPropertyMap)
{
    AAX_IPropertyMap* const copy = NewPropertyMap();
    if (copy == nullptr || inPropertyMap == nullptr)
        return copy;

    // Walks every identifier from AAX_eProperty_MinProp through AAX_eProperty_MaxProp inclusive
    // and asks the source for each one.
    for (int32_t id = AAX_eProperty_MinProp; id <= AAX_eProperty_MaxProp; ++id)
    {
        const auto property = static_cast<AAX_EProperty>(id);
        AAX_CPropertyValue value = 0;
        const void* pointer = nullptr;
        // A value property wins. The pointer form is tried only when no value is stored under that
        // identifier, so each identifier is copied at most once.
        if (inPropertyMap->GetProperty(property, &value))
            copy->AddProperty(property, value);
        else if (inPropertyMap->GetPointerProperty(property, &pointer))
            copy->AddPointerProperty(property, pointer);
    }
    return copy;
}

// The process, init and background procedures go to the host as function pointers, and the map
// goes as its host interface.
AAX_Result AAX_VComponentDescriptor::AddProcessProc_Native(AAX_CProcessProc inProcessProc,
                                                           AAX_IPropertyMap* inProperties,
                                                           AAX_CInstanceInitProc inInstanceInitProc,
                                                           AAX_CBackgroundProc inBackgroundProc,
                                                           AAX_CSelector* outProcID)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddProcessProc_Native(inProcessProc, hostInterfaceOf(inProperties),
                                                                 inInstanceInitProc, inBackgroundProc,
                                                                 outProcID)
               : AAX_ERROR_NULL_OBJECT;
}

// The TI variant names its procedures by symbol within a DLL file rather than by address.
AAX_Result AAX_VComponentDescriptor::AddProcessProc_TI(
    const char inDLLFileNameUTF8[], const char inProcessProcSymbol[], AAX_IPropertyMap* inProperties,
    const char inInstanceInitProcSymbol[], const char inBackgroundProcSymbol[], AAX_CSelector* outProcID)
{
    return mIACFComponentDescriptor
               ? mIACFComponentDescriptor->AddProcessProc_TI(
                     inDLLFileNameUTF8, inProcessProcSymbol, hostInterfaceOf(inProperties),
                     inInstanceInitProcSymbol, inBackgroundProcSymbol, outProcID)
               : AAX_ERROR_NULL_OBJECT;
}

// With V3, the host reads the procedures from the map itself. Without V3, the map is unpacked
// here, which needs both a V1 descriptor and a non-null map; if either is missing, the result is
// AAX_ERROR_NULL_OBJECT.
AAX_Result AAX_VComponentDescriptor::AddProcessProc(AAX_IPropertyMap* inProperties, AAX_CSelector* outProcIDs,
                                                    int32_t inProcIDsSize)
{
    if (mIACFComponentDescriptorV3)
        return mIACFComponentDescriptorV3->AddProcessProc(hostInterfaceOf(inProperties), outProcIDs,
                                                          inProcIDsSize);
    if (mIACFComponentDescriptor && inProperties != nullptr)
        return ManuallyAddProcessProcs(*inProperties, outProcIDs, inProcIDsSize);
    return AAX_ERROR_NULL_OBJECT;
}

// Registers a native procedure set when the map has a native or AudioSuite plug-in ID, then a TI
// set when it has a TI plug-in ID, collecting the host's selectors in that order. The first
// failing registration is returned at once and outProcIDs is left untouched. A map with neither ID
// registers nothing and, given room, writes just the terminating 0.
AAX_Result AAX_VComponentDescriptor::ManuallyAddProcessProcs(AAX_IPropertyMap& inProperties,
                                                             AAX_CSelector* outProcIDs, int32_t inProcIDsSize)
{
    AAX_Result result = AAX_SUCCESS;
    std::vector<AAX_CSelector> registered;

    AAX_CPropertyValue ignored = 0;
    // GetProperty returns nonzero when the property is present. Only presence matters here, so the
    // value read is ignored.
    const bool hasNative = inProperties.GetProperty(AAX_eProperty_PlugInID_Native, &ignored) != 0 ||
                           inProperties.GetProperty(AAX_eProperty_PlugInID_AudioSuite, &ignored) != 0;
    const bool hasTI = inProperties.GetProperty(AAX_eProperty_PlugInID_TI, &ignored) != 0;

    if (hasNative)
    {
        // Only the process procedure is reported when missing; the init and background procedures
        // are not checked and are simply read as null when absent.
        traceMissing(inProperties, AAX_eProperty_NativeProcessProc, "AAX_eProperty_NativeProcessProc");
        const void* const processProc = pointerProperty(inProperties, AAX_eProperty_NativeProcessProc);
        const void* const instanceInitProc =
            pointerProperty(inProperties, AAX_eProperty_NativeInstanceInitProc);
        const void* const backgroundProc = pointerProperty(inProperties, AAX_eProperty_NativeBackgroundProc);

        // The host takes the native buffer length from the component's own settings; a map
        // that carries it is passed on as a copy without it.
        AAX_IPropertyMap* chosen = &inProperties;
        if (inProperties.GetProperty(AAX_eProperty_NativeAudioBufferLength, &ignored))
        {
            // The copy belongs to this descriptor through NewPropertyMap, so it outlives the host
            // call and is freed along with the descriptor.
            AAX_IPropertyMap* const copy = DuplicatePropertyMap(&inProperties);
            // If no usable copy can be made, the original map is passed on unchanged.
            if (copy != nullptr && copy->GetIUnknown() != nullptr)
            {
                AAX_CPropertyValue bufferLength = 0;
                // Failing to read the value back from the copy logs an assertion and keeps the
                // original map.
                if (copy->GetProperty(AAX_eProperty_NativeAudioBufferLength, &bufferLength) == 0)
                {
                    AAX_CHostServices::HandleAssertFailure(__FILE__, kAssertLineReadBufferLength,
                                                           "0 != gotPropertySuccess", AAX_eAssertFlags_Log);
                }
                else
                {
                    // A failed removal is logged, but the copy is still used.
                    if (copy->RemoveProperty(AAX_eProperty_NativeAudioBufferLength) != AAX_SUCCESS)
                        AAX_CHostServices::HandleAssertFailure(
                            __FILE__, kAssertLineRemoveBufferLength,
                            "AAX_SUCCESS == removeNativeAudioBufferLengthResult", AAX_eAssertFlags_Log);
                    chosen = copy;
                }
            }
        }

        AAX_CSelector selector = 0;
        // The stored pointers are turned back into procedure types before the host call.
        result = AddProcessProc_Native(procedureFrom<AAX_CProcessProc>(processProc), chosen,
                                       procedureFrom<AAX_CInstanceInitProc>(instanceInitProc),
                                       procedureFrom<AAX_CBackgroundProc>(backgroundProc), &selector);
        if (result != AAX_SUCCESS)
            return result;
        registered.push_back(selector);
    }

    if (hasTI)
    {
        traceMissing(inProperties, AAX_eProperty_TIDLLFileName, "AAX_eProperty_TIDLLFileName");
        traceMissing(inProperties, AAX_eProperty_TIProcessProc, "AAX_eProperty_TIProcessProc");
        const auto* const dllFileName =
            static_cast<const char*>(pointerProperty(inProperties, AAX_eProperty_TIDLLFileName));
        const auto* const processProc =
            static_cast<const char*>(pointerProperty(inProperties, AAX_eProperty_TIProcessProc));
        const auto* const instanceInitProc =
            static_cast<const char*>(pointerProperty(inProperties, AAX_eProperty_TIInstanceInitProc));
        const auto* const backgroundProc =
            static_cast<const char*>(pointerProperty(inProperties, AAX_eProperty_TIBackgroundProc));

        AAX_CSelector selector = 0;
        // Unlike the native path, the TI path always passes the original map, with the buffer
        // length included.
        result = AddProcessProc_TI(dllFileName, processProc, &inProperties, instanceInitProc, backgroundProc,
                                   &selector);
        if (result != AAX_SUCCESS)
            return result;
        registered.push_back(selector);
    }

    // The host has already accepted every registration by this point, so an overflow result only
    // means the selectors could not be returned.
    if (outProcIDs != nullptr)
    {
        // Room is needed for the identifiers and the terminating 0.
        if (static_cast<int64_t>(registered.size()) >= static_cast<int64_t>(inProcIDsSize))
            return AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;
        // Example: when native and TI are both registered there are two selectors, so an
        // inProcIDsSize of 3 yields {native, TI, 0}, while a size of 2 fails. The 64-bit
        // comparison above also makes any negative size fail.
        for (size_t i = 0; i < registered.size(); ++i)
            outProcIDs[i] = registered[i];
        outProcIDs[registered.size()] = 0;
    }
    // Every failure returned earlier, so this is always AAX_SUCCESS.
    return result;
}
