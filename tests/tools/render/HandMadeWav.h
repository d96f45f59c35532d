#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

namespace tsbtest
{
// A mono 48 kHz WAV file of 32-bit float samples, put together by hand so that its chunks can
// come in an order no writer uses: the format chunk before or after the sample data, in a RIFF
// file or an RF64 one (whose sizes stand in its "ds64" chunk).
inline juce::MemoryBlock handMadeWav(const juce::AudioBuffer<float>& mono, bool rf64, bool formatFirst)
{
    const auto dataBytes = static_cast<juce::uint32>(mono.getNumSamples() * 4);
    juce::MemoryOutputStream format;
    format.write("fmt ", 4);
    format.writeInt(16);
    format.writeShort(3); // float samples
    format.writeShort(1);
    format.writeInt(48000);
    format.writeInt(48000 * 4);
    format.writeShort(4);
    format.writeShort(32);
    juce::MemoryOutputStream data;
    data.write("data", 4);
    data.writeInt(rf64 ? -1 : static_cast<int>(dataBytes));
    data.write(mono.getReadPointer(0), dataBytes);

    const auto riffSize = 4 + (rf64 ? 36 : 0) + format.getDataSize() + data.getDataSize();
    juce::MemoryOutputStream wav;
    wav.write(rf64 ? "RF64" : "RIFF", 4);
    wav.writeInt(rf64 ? -1 : static_cast<int>(riffSize));
    wav.write("WAVE", 4);
    if (rf64)
    {
        wav.write("ds64", 4);
        wav.writeInt(28);
        wav.writeInt64(static_cast<juce::int64>(riffSize));
        wav.writeInt64(dataBytes);
        wav.writeInt64(mono.getNumSamples());
        wav.writeInt(0);
    }
    wav << (formatFirst ? format : data).getMemoryBlock() << (formatFirst ? data : format).getMemoryBlock();
    return wav.getMemoryBlock();
}
// A WAV file of the layout most recorders write (RIFF, a format chunk, the sample data) holding
// the given sample bytes, stored as the format tag and sample size say: tag 1 integer PCM, 3
// floating point, others compressed. With `extensible` the tag stands in the sub-format of an
// extensible format chunk (40 bytes) instead of a plain one (16): 16-bit PCM in a plain one has
// the 44-byte header by which the others are measured.
inline juce::MemoryBlock plainWav(int formatTag, int bitsPerSample, bool extensible, int channels,
                                  const juce::MemoryBlock& samples)
{
    const int frameBytes = channels * ((bitsPerSample + 7) / 8);
    juce::MemoryOutputStream format;
    format.writeShort(static_cast<short>(extensible ? 0xFFFE : formatTag));
    format.writeShort(static_cast<short>(channels));
    format.writeInt(48000);
    format.writeInt(48000 * frameBytes);
    format.writeShort(static_cast<short>(frameBytes));
    format.writeShort(static_cast<short>(bitsPerSample));
    if (extensible)
    {
        format.writeShort(22);
        format.writeShort(static_cast<short>(bitsPerSample));
        format.writeInt(channels == 1 ? 0x4 : 0x3); // front centre, or front left and right
        format.writeInt(formatTag);
        format.write("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    }
    juce::MemoryOutputStream wav;
    wav.write("RIFF", 4);
    wav.writeInt(static_cast<int>(4 + 8 + format.getDataSize() + 8 + samples.getSize()));
    wav.write("WAVEfmt ", 8);
    wav.writeInt(static_cast<int>(format.getDataSize()));
    wav << format.getMemoryBlock();
    wav.write("data", 4);
    wav.writeInt(static_cast<int>(samples.getSize()));
    wav << samples;
    return wav.getMemoryBlock();
}
} // namespace tsbtest
