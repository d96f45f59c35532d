#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <vector>

// A WAV stream as the framework's WAV reader is to see it: every chunk but the format, the sample
// data and RF64's size table renamed "JUNK", which the reader skips. That reader parses some
// metadata chunks (iXML, axml) as XML and makes texts of others without checking their bytes, and
// allocates room for some by the length they claim: damaged metadata could overflow its parser's
// stack, hang it, make it read past a text's end or ask for gigabytes. The tools need the samples
// only.
class SamplesOnlyWavStream final : public juce::InputStream
{
public:
    // Walks the source's chunks; reads the source from its current position afterwards.
    explicit SamplesOnlyWavStream(std::unique_ptr<juce::InputStream> source);

    // Where the sample data begins in the stream; -1 when there is no data chunk.
    juce::int64 getDataStart() const noexcept { return dataStart; }
    // Whether a chunk before the sample data claims more bytes than the stream holds, and more than
    // the whole file's header announces.
    bool isDamaged() const noexcept { return damaged; }
    // Whether the stream ends before its sample data begins, short of the size its header (RIFF's,
    // or RF64's size table) announces: a file cut short within its header, which holds no audio.
    // A chunk that runs past the end within that size is where it was cut, not damage.
    bool endsWithinHeader() const noexcept { return cutInHeader; }
    // The size of the sample data an RF64 file's size table ("ds64") claims, where it is more
    // than any file can hold; 0 otherwise. The framework's reader adds that size to a position as
    // a signed 64-bit value (undefined behaviour when it overflows), so such a file must not reach
    // it. A size that is merely larger than this file is a file cut short, read as far as it goes.
    juce::uint64 getImpossibleDataSize() const noexcept { return impossibleDataSize; }
    // A channel count other than 1 or 2 that a format chunk declares; -1 when none does. The
    // framework's reader numbers the channels of a file declaring more than 128 as values its
    // channel type cannot hold (undefined behaviour), so such a file must not reach it.
    int getOtherChannelCount() const noexcept { return otherChannelCount; }
    // Whether the sample data comes before any format chunk. The framework's reader counts the
    // frames where it meets the data, by the frame size the format gives: with no format read
    // yet it counts none, and such a file would read as empty however many samples it holds.
    bool hasDataBeforeFormat() const noexcept { return dataBeforeFormat; }

    // How the samples are stored, as a format chunk says: the format tag (1 integer PCM, 3 floating
    // point, others compressed or rare; an extensible chunk's sub-format stands in its place) and
    // the bits of a sample.
    struct Encoding
    {
        int formatTag = 0;
        int bitsPerSample = 0;
    };
    // An encoding a format chunk declares that the framework's reader does not read right; empty
    // when none does. It reads 8-, 16-, 24- and 32-bit integers and 32-bit floating point: it
    // refuses 64-bit floating point and the compressed encodings, and takes other sizes (12- or
    // 20-bit integers, 16-bit floating point) for silence or for integers of another size.
    const std::optional<Encoding>& getUnreadableEncoding() const noexcept { return unreadableEncoding; }

    juce::int64 getTotalLength() override;
    bool isExhausted() override;
    int read(void* destBuffer, int maxBytesToRead) override;
    juce::int64 getPosition() override;
    bool setPosition(juce::int64 newPosition) override;

private:
    std::unique_ptr<juce::InputStream> source;
    // Offsets of the identifiers read as "JUNK".
    std::vector<juce::int64> renamed;
    juce::int64 dataStart = -1;
    bool damaged = false;
    bool cutInHeader = false;
    bool formatSeen = false;
    bool dataBeforeFormat = false;
    int otherChannelCount = -1;
    juce::uint64 impossibleDataSize = 0;
    std::optional<Encoding> unreadableEncoding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SamplesOnlyWavStream)
};
