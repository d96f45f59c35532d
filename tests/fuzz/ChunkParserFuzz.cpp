#include "AAX_CChunkDataParser.h"
#include "FuzzCheck.h"
#include "FuzzChunks.h"
#include "FuzzTargets.h"

int tsbfuzz::chunkParser(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    ChunkRecord input(FuzzEffect::controlsChunk, data, size);
    AAX_CChunkDataParser parser;
    parser.LoadChunk(input.chunk());

    // What was read writes back (unless it holds an entry of an unknown kind, which cannot be
    // written), and reading and writing that again gives the same bytes.
    const int32_t written = parser.GetChunkDataSize();
    check(written >= 4, "even an empty list needs the marker");
    ChunkRecord output(FuzzEffect::controlsChunk, static_cast<std::size_t>(written));
    if (parser.GetChunkData(output.chunk()) != AAX_SUCCESS)
        return 0;
    check(output.chunk()->fSize == written, "the data written is as long as announced");

    AAX_CChunkDataParser reread;
    reread.LoadChunk(output.chunk());
    check(reread.GetChunkDataSize() == written, "what was written reads back to the same size");
    ChunkRecord rewritten(FuzzEffect::controlsChunk, static_cast<std::size_t>(written));
    check(reread.GetChunkData(rewritten.chunk()) == AAX_SUCCESS, "what was written writes again");
    check(rewritten.data() == output.data(), "what was written reads and writes back to the same bytes");
    return 0;
}
