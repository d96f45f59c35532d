/*
 * Feeds the fuzz bytes, as the data area of a controls chunk, to a freshly initialised FuzzEffect
 * that compares and restores it. It then checks that every parameter holds a normalized value in
 * 0..1, and that a chunk saved from the effect afterwards compares equal to its active state.
 */
#include "FuzzCheck.h"
#include "FuzzChunks.h"
#include "FuzzTargets.h"

#include "AAX_CString.h"

#include <memory>

int tsbfuzz::controlsChunk(const std::uint8_t* data, std::size_t size)
{
    // Inputs over 1 MiB (1048576 bytes) are skipped without running.
    if (size > (1u << 20))
        return 0;
    // Held as a host holds it: one reference, released at the end whatever happens.
    std::unique_ptr<FuzzEffect, void (*)(FuzzEffect*)> effect(new FuzzEffect(),
                                                              [](FuzzEffect* held)
                                                              {
                                                                  // Uninitialize comes before Release, because Release
                                                                  // may drop the last reference.
                                                                  held->Uninitialize();
                                                                  held->Release();
                                                              });
    // The only reference, matched by the single Release in the deleter, which also runs if a check
    // throws.
    effect->AddRef();
    check(effect->Initialize(nullptr) == AAX_SUCCESS, "the effect initialises without a host");

    ChunkRecord input(FuzzEffect::controlsChunk, data, size);
    // The answer of the first comparison is not checked; only its result code is.
    AAX_CBoolean equal = 0;
    check(effect->CompareActiveChunk(input.chunk(), &equal) == AAX_SUCCESS, "comparing answers success");
    check(effect->SetChunk(FuzzEffect::controlsChunk, input.chunk()) == AAX_SUCCESS,
          "restoring answers success");

    int32_t count = 0;
    effect->GetNumberOfParameters(&count);
    // Indices run from 0 to count minus one, each mapped to its identifier before its value is
    // read.
    for (int32_t i = 0; i < count; ++i)
    {
        AAX_CString identifier;
        effect->GetParameterIDFromIndex(i, &identifier);
        double value = -1.0;
        check(effect->GetParameterNormalizedValue(identifier.Get(), &value) == AAX_SUCCESS,
              "every parameter has a value");
        check(value >= 0.0 && value <= 1.0, "every parameter holds a value in 0..1");
    }

    // What the parameters hold now is saved, and the saved chunk compares equal.
    uint32_t savedSize = 0;
    check(effect->GetChunkSize(FuzzEffect::controlsChunk, &savedSize) == AAX_SUCCESS, "the chunk has a size");
    ChunkRecord saved(FuzzEffect::controlsChunk, savedSize);
    check(effect->GetChunk(FuzzEffect::controlsChunk, saved.chunk()) == AAX_SUCCESS, "the chunk is saved");
    // Reset so that a 1 left by the first comparison cannot pass this check.
    equal = 0;
    effect->CompareActiveChunk(saved.chunk(), &equal);
    check(equal != 0, "a chunk just saved compares equal");
    return 0;
}
