/*
 * Builds the byte records that stand for host chunks, with a header followed by the data area, and
 * the effect-parameters object the chunk targets restore into. A record is written through its
 * chunk pointer, and data() reads back only as many bytes as the header's size field allows.
 */
#include "FuzzChunks.h"

#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_CString.h"

#include <algorithm>
#include <cstring>

namespace tsbfuzz
{
namespace
{
// Bytes ahead of the data area; the header fields live there.
constexpr std::size_t headerBytes = offsetof(AAX_SPlugInChunk, fData);
} // namespace

// The delegated constructor sizes and zeroes the record first, so only the copy is left to do.
ChunkRecord::ChunkRecord(AAX_CTypeID identifier, const std::uint8_t* data, std::size_t size)
    : ChunkRecord(identifier, size)
{
    // With a size of 0 the pointer is never read, so a null pointer with 0 bytes is allowed.
    if (size > 0)
        std::memcpy(bytes.data() + headerBytes, data, size);
}

ChunkRecord::ChunkRecord(AAX_CTypeID identifier, std::size_t dataBytes) : bytes(headerBytes + dataBytes, 0)
{
    AAX_SPlugInChunkHeader header{};
    header.fSize = static_cast<int32_t>(dataBytes);
    header.fChunkID = identifier;
    // Writing the header by memcpy avoids storing through the reinterpreted pointer.
    std::memcpy(bytes.data(), &header, sizeof header);
}

std::vector<std::uint8_t> ChunkRecord::data() const
{
    AAX_SPlugInChunkHeader header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    // A negative size field gives 0 bytes, and a field larger than the data area is cut to it:
    // fSize 100 in a record with 40 data bytes returns 40.
    const auto size =
        std::min(static_cast<std::size_t>(std::max(header.fSize, 0)), bytes.size() - headerBytes);
    return {bytes.begin() + static_cast<std::ptrdiff_t>(headerBytes),
            bytes.begin() + static_cast<std::ptrdiff_t>(headerBytes + size)};
}

AAX_Result FuzzEffect::EffectInit()
{
    // Identifiers and defaults pair up by index, so both arrays must keep the same length and
    // order.
    static constexpr const char* identifiers[] = {"TSB_000000", "TSB_000010", "TSB_000100", "TSB_000200",
                                                  "TSB_000300", "TSB_000400", "TSB_000500", "TSB_000510"};
    static constexpr float defaults[] = {1.0f, 0.5f, 0.0f, 0.547f, 0.541f, 0.534f, 1.0f, 0.0f};
    const auto add = [this](const char* identifier, float defaultValue)
    {
        auto* parameter = new AAX_CParameter<float>(identifier, AAX_CString(identifier), defaultValue,
                                                    AAX_CLinearTaperDelegate<float, 0>(),
                                                    AAX_CNumberDisplayDelegate<float, 3>(), true);
        mParameterManager.AddParameter(parameter);
        parameter->SetAutomationDelegate(nullptr);
    };
    for (std::size_t i = 0; i < std::size(identifiers); ++i)
        add(identifiers[i], defaults[i]);
    // The master bypass comes ninth, after the eight, and defaults to 0.
    add(cDefaultMasterBypassID, 0.0f);
    return AAX_SUCCESS;
}
} // namespace tsbfuzz
