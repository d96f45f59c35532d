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
    if (source->setPosition(0) && source->read(header, sizeof header) == sizeof header &&
        std::memcmp(header, "RF64", 4) == 0 && std::memcmp(header + 12, "ds64", 4) == 0 &&
        juce::ByteOrder::littleEndianInt(header + 16) >= 28)
    {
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
    // Were the walks to part, the reader would meet chunks that were not renamed.
    juce::int64 position = 12;
    while (position + 8 <= total && source->setPosition(position))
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
            if (format && otherChannelCount < 0)
            {
                // After the 16-bit format tag, read where the framework's reader reads it.
                source->skipNextBytes(2);
                const int channels = static_cast<juce::uint16>(source->readShort());
                if (channels != 1 && channels != 2)
                    otherChannelCount = channels;
            }
            formatSeen = formatSeen || format;
            if (!isKept(id))
                renamed.push_back(position);
            if (end > total && dataStart < 0)
                damaged = true;
        }
        position = end + (size & 1);
    }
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
