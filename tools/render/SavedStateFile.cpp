/*
 * Builds the message that refuses a file given as saved state, trying its tests in a fixed order:
 * empty, a framework-wrapped state cut short, a known audio file, a preset or other XML document,
 * and otherwise a plain refusal. Each test returns at once, so an earlier one wins, and a
 * truncated wrapping is reported before its bytes are looked at as audio or text.
 */
#include "SavedStateFile.h"

#include "AudioFileKind.h"
#include "PatchXml.h"

#include <algorithm>
#include <cstring>

juce::String SavedStateFile::refusal(const juce::MemoryBlock& bytes, const juce::String& name,
                                     const juce::String& savedState)
{
    const auto* data = static_cast<const char*>(bytes.getData());
    const auto size = bytes.getSize();
    if (size == 0)
        return name + " is empty, not a " + savedState;

    // A file that begins as the framework's wrapping does and ends before the length its header
    // gives was cut short (the closing zero alone may be missing: the framework reads without it).
    const auto cutShort = [&](const juce::String& held)
    { return name + " ends early (" + held + "): it is not a complete " + savedState; };
    constexpr auto headerSize = static_cast<size_t>(PatchXml::chunkHeaderSize);
    // Only the first min(size, magic length) bytes are compared, so a file shorter than the magic
    // that matches as far as it goes still counts as wrapped and is reported as cut within its
    // header.
    if (std::memcmp(data, PatchXml::chunkMagic, std::min(size, sizeof PatchXml::chunkMagic)) == 0)
    {
        if (size < headerSize)
            return cutShort("it holds " + juce::String(size) + " bytes, within its " +
                            juce::String(headerSize) + "-byte header");
        // The text's length sits little-endian after the magic; with a length of 100, header plus
        // 100 bytes passes, one byte fewer is cut short and is reported as short of header plus
        // 101.
        const auto text = juce::ByteOrder::littleEndianInt(data + 4);
        if (size < headerSize + text)
            return cutShort("it holds " + juce::String(size) + " of the " +
                            juce::String(headerSize + text + 1) + " bytes its header announces");
    }

    if (const auto kind = AudioFileKind::of(data, size); kind.isNotEmpty())
        return name + " is " + kind + ", not a " + savedState;

    const auto text = juce::String::createStringFromData(data, static_cast<int>(size));
    if (text.trimStart().startsWithChar('<'))
    {
        const auto document = PatchXml::parseDocument(text);
        if (document != nullptr && document->hasTagName(PatchXml::rootTag))
            return name + " is a preset file, not a " + savedState;
        // Text that starts with '<' but does not parse is still called XML when it opens with a
        // declaration; otherwise it falls through to the plain refusal.
        if (document != nullptr || text.trimStart().startsWith("<?xml"))
            return name + " is an XML document, not a " + savedState;
    }
    return name + " is not a " + savedState;
}
