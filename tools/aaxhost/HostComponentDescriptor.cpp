/*
 * Records a component's processing-context layout and its process procedures in a ComponentRecord,
 * which record() shares. Placed fields go through addField, which refuses a negative index or one
 * already in use. Auxiliary output stems skip that check because they name the main output's
 * field. Each procedure gets a selector equal to its position counted from 1; native procedures
 * keep their function pointers and TI procedures only their file name. Clear empties both lists,
 * so the next layout starts from nothing.
 */
#include "HostComponentDescriptor.h"

#include "AAX_UIDs.h"
#include "HostPropertyMap.h"

#include <cstring>

namespace aaxhost
{
namespace
{
// Properties are read only from property maps this host made; any other object, null included,
// gives no record.
std::shared_ptr<const PropertyRecord> recordOf(IACFUnknown* properties)
{
    if (auto* map = dynamic_cast<HostPropertyMap*>(properties))
        return map->record();
    return nullptr;
}
} // namespace

HostComponentDescriptor::HostComponentDescriptor(const Versions& versions)
    : mRecord(std::make_shared<ComponentRecord>())
{
    // IACFUnknown is always offered, and versions 1 to 3 only when listed: with {1}, queries for
    // V2 and V3 find nothing.
    offerSelf(IID_IACFUnknown, static_cast<AAX_IACFComponentDescriptor*>(this));
    if (versions.count(1) != 0)
        offerSelf(IID_IAAXComponentDescriptorV1, static_cast<AAX_IACFComponentDescriptor*>(this));
    if (versions.count(2) != 0)
        offerSelf(IID_IAAXComponentDescriptorV2, static_cast<AAX_IACFComponentDescriptor_V2*>(this));
    if (versions.count(3) != 0)
        offerSelf(IID_IAAXComponentDescriptorV3, static_cast<AAX_IACFComponentDescriptor_V3*>(this));
}

HostComponentDescriptor::~HostComponentDescriptor() = default;

AAX_Result HostComponentDescriptor::addField(FieldRecord::Kind kind, AAX_CFieldIndex index, int64_t size,
                                             int32_t option, const char* name)
{
    // The context has no gaps and no field twice; a host refuses a layout it cannot build.
    if (index < 0 || mRecord->field(index) != nullptr)
        return AAX_ERROR_INVALID_FIELD_INDEX;
    // Size and option carry what each kind needs, such as a packet size, data size, meter count,
    // element size or reserved type, and a port type, options, DMA mode or node type.
    mRecord->fields.push_back(FieldRecord{kind, index, size, option, name != nullptr ? name : "", {}});
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::Clear()
{
    mRecord->fields.clear();
    mRecord->processProcs.clear();
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::AddReservedField(AAX_CFieldIndex inFieldIndex, uint32_t inFieldType)
{
    // The reserved field's type is kept in the size slot.
    return addField(FieldRecord::Kind::reserved, inFieldIndex, inFieldType);
}

AAX_Result HostComponentDescriptor::AddAudioIn(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::audioIn, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddAudioOut(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::audioOut, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddAudioBufferLength(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::bufferLength, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddSampleRate(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::sampleRate, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddClock(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::clock, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddSideChainIn(AAX_CFieldIndex inFieldIndex)
{
    return addField(FieldRecord::Kind::sideChainIn, inFieldIndex);
}

AAX_Result HostComponentDescriptor::AddDataInPort(AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
                                                  AAX_EDataInPortType inPortType)
{
    return addField(FieldRecord::Kind::dataInPort, inFieldIndex, inPacketSize, inPortType);
}

// The stem format goes in the size slot, and the index is not checked, so it may repeat an index
// already in use.
AAX_Result HostComponentDescriptor::AddAuxOutputStem(AAX_CFieldIndex inFieldIndex, int32_t inStemFormat,
                                                     const char inNameUTF8[])
{
    // Auxiliary outputs share the field of the main output; they are listed, not placed.
    mRecord->fields.push_back(FieldRecord{FieldRecord::Kind::auxOutputStem,
                                          inFieldIndex,
                                          inStemFormat,
                                          0,
                                          inNameUTF8 != nullptr ? inNameUTF8 : "",
                                          {}});
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::AddPrivateData(AAX_CFieldIndex inFieldIndex, int32_t inDataSize,
                                                   int32_t inOptions)
{
    // A negative size is refused before the index is checked; a size of zero is accepted.
    if (inDataSize < 0)
        return AAX_ERROR_INVALID_ARGUMENT;
    return addField(FieldRecord::Kind::privateData, inFieldIndex, inDataSize, inOptions);
}

AAX_Result HostComponentDescriptor::AddDmaInstance(AAX_CFieldIndex inFieldIndex, int32_t inDmaMode)
{
    return addField(FieldRecord::Kind::dmaInstance, inFieldIndex, 0, inDmaMode);
}

AAX_Result HostComponentDescriptor::AddMIDINode(AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                                                const char inNodeName[], uint32_t)
{
    // The channel mask is not recorded.
    return addField(FieldRecord::Kind::midiNode, inFieldIndex, 0, inNodeType, inNodeName);
}

AAX_Result HostComponentDescriptor::AddProcessProc_Native(AAX_CProcessProc inProcessProc,
                                                          IACFUnknown* inProperties,
                                                          AAX_CInstanceInitProc inInstanceInitProc,
                                                          AAX_CBackgroundProc inBackgroundProc,
                                                          AAX_CSelector* outProcID)
{
    // Recorded as given, a missing procedure too: whether an instance can run is decided when
    // one is made.
    mRecord->processProcs.push_back(
        {true, inProcessProc, inInstanceInitProc, inBackgroundProc, recordOf(inProperties), {}});
    // The selector is the procedure's position from 1: the first procedure gets 1 and the second
    // 2, and native and TI procedures count in one sequence.
    if (outProcID != nullptr)
        *outProcID = static_cast<AAX_CSelector>(mRecord->processProcs.size());
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::AddProcessProc_TI(const char inDLLFileNameUTF8[], const char[],
                                                      IACFUnknown* inProperties, const char[], const char[],
                                                      AAX_CSelector* outProcID)
{
    // Listed only: the stand-in host runs native procedures.
    mRecord->processProcs.push_back({false, nullptr, nullptr, nullptr, recordOf(inProperties),
                                     inDLLFileNameUTF8 != nullptr ? inDLLFileNameUTF8 : ""});
    if (outProcID != nullptr)
        *outProcID = static_cast<AAX_CSelector>(mRecord->processProcs.size());
    return AAX_SUCCESS;
}

AAX_Result HostComponentDescriptor::AddMeters(AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs,
                                              uint32_t inMeterCount)
{
    // The meter count goes in the size slot; the ids are copied only when the field was accepted,
    // so a null list leaves meterIDs empty while the count stays recorded.
    const AAX_Result result = addField(FieldRecord::Kind::meters, inFieldIndex, inMeterCount);
    if (result == AAX_SUCCESS && inMeterIDs != nullptr)
        mRecord->fields.back().meterIDs.assign(inMeterIDs, inMeterIDs + inMeterCount);
    return result;
}

AAX_Result HostComponentDescriptor::AddTemporaryData(AAX_CFieldIndex inFieldIndex, uint32_t inDataElementSize)
{
    return addField(FieldRecord::Kind::temporaryData, inFieldIndex, inDataElementSize);
}

AAX_Result HostComponentDescriptor::AddProcessProc(IACFUnknown* inProperties, AAX_CSelector* outProcIDs,
                                                   int32_t inProcIDsSize)
{
    const auto properties = recordOf(inProperties);
    if (properties == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;
    // The native procedure must be in the property map; without it nothing is added.
    const auto found = properties->pointers.find(AAX_eProperty_NativeProcessProc);
    if (found == properties->pointers.end())
        return AAX_ERROR_PROPERTY_UNDEFINED;
    AAX_CProcessProc procedure = nullptr;
    static_assert(sizeof procedure == sizeof found->second, "procedures travel as pointer values");
    // The procedure is stored in the map as a pointer-sized value, so its bits are copied into the
    // function pointer; the static_assert guarantees both have the same size.
    std::memcpy(&procedure, &found->second, sizeof procedure);
    AAX_CSelector selector = 0;
    // This path never has an init or background procedure.
    const AAX_Result result = AddProcessProc_Native(procedure, inProperties, nullptr, nullptr, &selector);
    // The list is written only when it has room for two entries, the selector and a 0 that ends
    // it; with a size of 1 the procedure is still added but the array is left untouched.
    if (result == AAX_SUCCESS && outProcIDs != nullptr && inProcIDsSize >= 2)
    {
        outProcIDs[0] = selector;
        outProcIDs[1] = 0;
    }
    return result;
}
} // namespace aaxhost
