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

    // The framework's wrapping: its magic number ("VC2!"), the document's length, the document
    // and a closing zero. A file that begins so and ends before that length was cut short.
    static constexpr char magic[4] = {'V', 'C', '2', '!'};
    constexpr size_t headerSize = 8;
    const auto cutShort = [&](const juce::String& held)
    { return name + " ends early (" + held + "): it is not a complete " + savedState; };
    if (std::memcmp(data, magic, std::min(size, sizeof magic)) == 0)
    {
        if (size < headerSize)
            return cutShort("it holds " + juce::String(size) + " bytes, within its " +
                            juce::String(headerSize) + "-byte header");
        const auto whole = headerSize + juce::ByteOrder::littleEndianInt(data + 4) + 1;
        if (size < whole - 1)
            return cutShort("it holds " + juce::String(size) + " of the " + juce::String(whole) +
                            " bytes its header announces");
    }

    if (const auto kind = AudioFileKind::of(data, size); kind.isNotEmpty())
        return name + " is " + kind + ", not a " + savedState;

    const auto text = juce::String::createStringFromData(data, static_cast<int>(size));
    if (text.trimStart().startsWithChar('<'))
    {
        const auto document = PatchXml::parseDocument(text);
        if (document != nullptr && document->hasTagName(PatchXml::rootTag))
            return name + " is a preset file, not a " + savedState;
        if (document != nullptr || text.trimStart().startsWith("<?xml"))
            return name + " is an XML document, not a " + savedState;
    }
    return name + " is not a " + savedState;
}
