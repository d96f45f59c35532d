#include "SamplesOnlyWavStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
constexpr char junk[4] = {'J', 'U', 'N', 'K'};

bool isKept(const char* id)
{
    for (const char* kept : {"fmt ", "data", "ds64"})
        if (std::memcmp(id, kept, 4) == 0)
            return true;
    return false;
}

constexpr int extensibleTag = 0xFFFE;

// The format tag an extensible format chunk's sub-format stands for: the first two bytes of the
// standard sub-format GUIDs, integer PCM for the ambisonic one (which the framework's reader reads
// as PCM), the extensible tag itself for any other.
int subFormatTag(const char* guid)
{
    static constexpr char standardTail[12] = {'\x00', '\x00', '\x10', '\x00', '\x80', '\x00',
                                              '\x00', '\xAA', '\x00', '\x38', '\x9B', '\x71'};
    static constexpr char ambisonicPcm[16] = {'\x01', '\x00', '\x00', '\x00', '\x21', '\x07', '\xD3', '\x11',
                                              '\x86', '\x44', '\xC8', '\xC1', '\xCA', '\x00', '\x00', '\x00'};
    if (std::memcmp(guid, ambisonicPcm, sizeof ambisonicPcm) == 0)
        return 1;
    const auto first = juce::ByteOrder::littleEndianInt(guid);
    if (std::memcmp(guid + 4, standardTail, sizeof standardTail) == 0 && first < extensibleTag)
        return static_cast<int>(first);
    return extensibleTag;
}

bool isReadable(const SamplesOnlyWavStream::Encoding& encoding)
{
    const int bits = encoding.bitsPerSample;
    if (encoding.formatTag == 1)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return encoding.formatTag == 3 && bits == 32;
}
} // namespace

SamplesOnlyWavStream::SamplesOnlyWavStream(std::unique_ptr<juce::InputStream> sourceStream)
    : source(std::move(sourceStream))
{
    const juce::int64 start = source->getPosition();
    const juce::int64 total = source->getTotalLength();

    // The framework's reader takes an RF64 file's sizes from a "ds64" chunk only where it is the
    // first: its 64-bit RIFF size, then the data size. Where that size is above 0 it stands for
    // the 32-bit one of every data chunk.
    juce::int64 rf64DataSize = 0;
    char header[36] = {};
    const int headerBytes =
        source->setPosition(0) ? source->read(header, static_cast<int>(sizeof header)) : 0;
    // Where the header says the file ends: after RIFF's 32-bit size, or the size in RF64's table.
    auto announcedEnd = juce::uint64(8) + juce::ByteOrder::littleEndianInt(header + 4);
    if (headerBytes == static_cast<int>(sizeof header) && std::memcmp(header, "RF64", 4) == 0 &&
        std::memcmp(header + 12, "ds64", 4) == 0 && juce::ByteOrder::littleEndianInt(header + 16) >= 28)
    {
        const auto riffSize = juce::ByteOrder::littleEndianInt64(header + 20);
        announcedEnd = riffSize > std::numeric_limits<juce::uint64>::max() - 8
                           ? std::numeric_limits<juce::uint64>::max()
                           : riffSize + 8;
        // Past this, the reader's end of the data chunk (its start, the size and a pad byte)
        // overflows; no file holds that much.
        const auto largest = static_cast<juce::uint64>(std::numeric_limits<juce::int64>::max() - total - 1);
        if (const auto dataSize = juce::ByteOrder::littleEndianInt64(header + 28); dataSize > largest)
            impossibleDataSize = dataSize;
        else
            rf64DataSize = static_cast<juce::int64>(dataSize);
    }

    // The chunks after the 12-byte RIFF (or RF64) header, walked as the framework's reader walks
    // them: each is an identifier, a 32-bit length and that many bytes, padded to an even count.
    // Were the walks to part, the reader would meet chunks that were not renamed. Past sample
    // data of the largest size believed, the position is close to the largest value it can hold:
    // it is compared with the end as it is, with nothing added.
    juce::int64 position = 12;
    while (position <= total - 8 && source->setPosition(position))
    {
        char id[4];
        if (source->read(id, 4) != 4)
            break;
        const bool data = std::memcmp(id, "data", 4) == 0;
        const auto declared = static_cast<juce::uint32>(source->readInt());
        const juce::int64 size = data && rf64DataSize > 0 ? rf64DataSize : declared;
        const juce::int64 end = position + 8 + size;
        if (data)
        {
            if (dataStart < 0)
            {
                dataStart = position + 8;
                dataBeforeFormat = !formatSeen;
            }
        }
        else
        {
            const bool format = std::memcmp(id, "fmt ", 4) == 0;
            if (format)
            {
                // Each field read where the framework's reader reads it.
                Encoding encoding;
                encoding.formatTag = static_cast<juce::uint16>(source->readShort());
                const int channels = static_cast<juce::uint16>(source->readShort());
                if (channels != 1 && channels != 2 && otherChannelCount < 0)
                    otherChannelCount = channels;
                source->skipNextBytes(10); // the rate, the bytes per second and per frame
                encoding.bitsPerSample = static_cast<juce::uint16>(source->readShort());
                if (encoding.formatTag == extensibleTag && declared >= 40)
                {
                    source->skipNextBytes(8); // the extension's size, the valid bits, the channel mask
                    char guid[16] = {};
                    source->read(guid, sizeof guid);
                    encoding.formatTag = subFormatTag(guid);
                }
                if (!isReadable(encoding) && !unreadableEncoding)
                    unreadableEncoding = encoding;
            }
            formatSeen = formatSeen || format;
            if (!isKept(id))
                renamed.push_back(position);
            // Within the size the header announces, a chunk that runs past the end is where the
            // file was cut; beyond it, the chunk's own size is wrong.
            if (end > total && dataStart < 0 && static_cast<juce::uint64>(end) > announcedEnd)
                damaged = true;
        }
        position = end + (size & 1);
    }
    cutInHeader = dataStart < 0 && !damaged && announcedEnd > static_cast<juce::uint64>(total);
    source->setPosition(start);
}

juce::int64 SamplesOnlyWavStream::getTotalLength()
{
    return source->getTotalLength();
}

bool SamplesOnlyWavStream::isExhausted()
{
    return source->isExhausted();
}

int SamplesOnlyWavStream::read(void* destBuffer, int maxBytesToRead)
{
    const juce::int64 from = source->getPosition();
    const int count = source->read(destBuffer, maxBytesToRead);
    const juce::int64 to = from + std::max(count, 0);
    for (const juce::int64 offset : renamed)
        for (juce::int64 i = std::max(offset, from); i < std::min(offset + 4, to); ++i)
            static_cast<char*>(destBuffer)[i - from] = junk[i - offset];
    return count;
}

juce::int64 SamplesOnlyWavStream::getPosition()
{
    return source->getPosition();
}

bool SamplesOnlyWavStream::setPosition(juce::int64 newPosition)
{
    return source->setPosition(newPosition);
}
