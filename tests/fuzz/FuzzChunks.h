#pragma once

#include "AAX.h"
#include "AAX_CEffectParameters.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// AAX chunks and the effect-parameters object the chunk targets use.
namespace tsbfuzz
{
// A host chunk record whose data area holds exactly the given bytes.
class ChunkRecord final
{
public:
    ChunkRecord(AAX_CTypeID identifier, const std::uint8_t* data, std::size_t size);
    // An empty record with room for `dataBytes` of data.
    ChunkRecord(AAX_CTypeID identifier, std::size_t dataBytes);

    AAX_SPlugInChunk* chunk() { return reinterpret_cast<AAX_SPlugInChunk*>(bytes.data()); }
    // The data area as the chunk's size field gives it.
    std::vector<std::uint8_t> data() const;

private:
    std::vector<std::uint8_t> bytes;
};

// An effect-parameters object with the plug-in's eight parameters (float values with a linear
// taper and a number display, as the framework's wrapper makes them) and a master bypass, whose
// values are stored at once, as by a host that accepts every request.
class FuzzEffect final : public AAX_CEffectParameters
{
public:
    static constexpr AAX_CTypeID controlsChunk = kControlsChunkID;

    AAX_Result EffectInit() override;
};
} // namespace tsbfuzz
