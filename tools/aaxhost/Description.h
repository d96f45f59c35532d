#pragma once

#include "AAX.h"
#include "AAX_Callbacks.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace aaxhost
{
// What a module told the stand-in host while it described itself. Property values keep the
// order in which they were first set; a later value of the same property replaces the earlier.
struct PropertyRecord
{
    std::vector<std::pair<int32_t, int32_t>> values;
    std::map<int32_t, const void*> pointers;

    bool has(int32_t property) const;
    // 0 when the property was never set.
    int32_t value(int32_t property) const;
};

// One field of a component's processing context, in the order declared.
struct FieldRecord
{
    enum class Kind
    {
        audioIn,
        audioOut,
        bufferLength,
        sampleRate,
        clock,
        sideChainIn,
        dataInPort,
        auxOutputStem,
        privateData,
        temporaryData,
        dmaInstance,
        meters,
        midiNode,
        reserved
    };

    Kind kind;
    AAX_CFieldIndex index;
    // Bytes for data ports and private data, the stem format for auxiliary outputs, the meter
    // count for meters.
    int64_t size = 0;
    // Port type for data ports, options for private data.
    int32_t option = 0;
    std::string name;
    std::vector<AAX_CTypeID> meterIDs;
};

struct ProcessProcRecord
{
    // False for a procedure of another processor type, which the stand-in host only lists.
    bool native = true;
    AAX_CProcessProc processProc = nullptr;
    AAX_CInstanceInitProc instanceInitProc = nullptr;
    AAX_CBackgroundProc backgroundProc = nullptr;
    std::shared_ptr<const PropertyRecord> properties;
    std::string libraryName;
};

struct ComponentRecord
{
    std::vector<FieldRecord> fields;
    std::vector<ProcessProcRecord> processProcs;

    const FieldRecord* field(AAX_CFieldIndex index) const;
    // The properties of the first process procedure; empty when there is none.
    const PropertyRecord& properties() const;
};

struct MeterRecord
{
    AAX_CTypeID identifier;
    std::string name;
    std::shared_ptr<const PropertyRecord> properties;
};

struct EffectRecord
{
    std::string identifier;
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    // Factory procedures by selector, in the order added.
    std::vector<std::pair<AAX_CProcPtrID, void*>> procedures;
    std::vector<MeterRecord> meters;
    std::vector<std::shared_ptr<const ComponentRecord>> components;

    void* procedure(AAX_CProcPtrID selector) const;
};

struct Description
{
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
    std::vector<std::shared_ptr<const EffectRecord>> effects;
};
} // namespace aaxhost
