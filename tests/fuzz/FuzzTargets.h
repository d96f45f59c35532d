#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets: each takes one input of bytes as a hostile host, session file, preset or
// audio file would hand it over, runs it through the code that reads it and checks what must hold
// whatever the bytes. Built as libFuzzer programs by the fuzz build (TSB_FUZZ), and replayed over
// the kept corpus (tests/fuzz/corpus) by every ordinary test run.
namespace tsbfuzz
{
using Target = int (*)(const std::uint8_t* data, std::size_t size);

// The processor's host state and current-program state from bytes, as a host restores a session.
int processorState(const std::uint8_t* data, std::size_t size);
// A preset file's bytes, as the preset list and the render tool load one.
int presetFile(const std::uint8_t* data, std::size_t size);
// The data area of an AAX chunk through the chunk parser, and written back.
int chunkParser(const std::uint8_t* data, std::size_t size);
// The 'elck' controls chunk through an effect-parameters object: restored, compared, saved.
int controlsChunk(const std::uint8_t* data, std::size_t size);
// A WAV file's bytes, as the command-line tools read their input.
int wavReading(const std::uint8_t* data, std::size_t size);

struct NamedTarget
{
    // Also the name of the target's corpus folder and, after "tsb_fuzz_", of its program.
    const char* name;
    Target run;
};

inline constexpr NamedTarget targets[] = {
    {"processor_state", processorState}, {"preset_file", presetFile}, {"chunk_parser", chunkParser},
    {"controls_chunk", controlsChunk},   {"wav_reading", wavReading},
};
} // namespace tsbfuzz
