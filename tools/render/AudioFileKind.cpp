/*
 * Names the kind of audio file a buffer begins with by comparing its first bytes with fixed
 * signatures at fixed offsets. Each test is bounded by the byte count.
 */
#include "AudioFileKind.h"

#include <cstring>

namespace
{
// False when fewer than offset + length bytes are given, so a short buffer is never read past its
// end.
bool startsWith(const char* bytes, size_t count, size_t offset, const char* expected, size_t length)
{
    return count >= offset + length && std::memcmp(bytes + offset, expected, length) == 0;
}
} // namespace

juce::String AudioFileKind::of(const void* start, size_t count)
{
    const auto* bytes = static_cast<const char*>(start);
    // Wave64 begins with the GUID of its "riff" chunk.
    static constexpr char wave64[16] = {'r',    'i',    'f',    'f',    '\x2E', '\x91', '\xCF', '\x11',
                                        '\xA5', '\xD6', '\x28', '\xDB', '\x04', '\xC1', '\x00', '\x00'};
    if (startsWith(bytes, count, 0, wave64, 16))
        return "a Wave64 (W64) file";
    if (startsWith(bytes, count, 0, "fLaC", 4))
        return "a FLAC file";
    if (startsWith(bytes, count, 0, "FORM", 4) && startsWith(bytes, count, 8, "AIFF", 4))
        return "an AIFF file";
    if (startsWith(bytes, count, 0, "FORM", 4) && startsWith(bytes, count, 8, "AIFC", 4))
        return "an AIFF-C file";
    if (startsWith(bytes, count, 0, "OggS", 4))
        return "an Ogg file";
    if (startsWith(bytes, count, 0, "ID3", 3))
        return "an MP3 file";
    // Twelve bytes are needed to reach the type field at offsets 8 to 11.
    if ((startsWith(bytes, count, 0, "RIFF", 4) || startsWith(bytes, count, 0, "RF64", 4)) && count >= 12)
    {
        if (startsWith(bytes, count, 8, "WAVE", 4))
            return "a WAV file";
        juce::String type;
        // Bytes outside printable ASCII show as '?', so a type such as 'AVI ' stays readable and
        // control bytes cannot break the message.
        for (size_t i = 8; i < 12; ++i)
            type << (bytes[i] >= ' ' && bytes[i] <= '~' ? juce::String::charToString(bytes[i])
                                                        : juce::String("?"));
        // The second byte is 'I' only for RIFF; RF64 has 'F' there.
        return (bytes[1] == 'I' ? "a RIFF" : "an RF64") + juce::String(" file of type '") + type + "'";
    }
    return {};
}
