#pragma once

#include "ParameterInfo.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>
#include <vector>

// The vocabulary of the patch documents (host state, preset files, current-program state)
// and the conversions between a parameter's normalised value and the text of its "Value"
// element. Documents come from disk and from hosts, so every reading helper here turns
// whatever it finds into a value that is safe to hand to a parameter, or into nothing.
class PatchXml final
{
public:
    PatchXml() = delete;

    static constexpr const char* rootTag = "velnorPatch";
    static constexpr const char* deviceNameTag = "DeviceName";
    static constexpr const char* propertiesTag = "Properties";
    static constexpr const char* presetTag = "Preset";
    static constexpr const char* channelTag = "Channel";
    static constexpr const char* valueTag = "Value";

    static constexpr const char* versionAttribute = "version";
    static constexpr const char* productIdAttribute = "deviceProductID";
    static constexpr const char* deviceVersionAttribute = "deviceVersion";
    static constexpr const char* presetVersionAttribute = "presetVersion";
    static constexpr const char* activePresetAttribute = "activePreset";
    static constexpr const char* activeChannelAttribute = "activeChannel";
    static constexpr const char* presetAttribute = "preset";
    static constexpr const char* channelAttribute = "channel";
    static constexpr const char* presetPathAttribute = "presetPath";
    static constexpr const char* propertyAttribute = "property";
    static constexpr const char* typeAttribute = "type";

    static constexpr const char* formatVersion = "1.0";
    static constexpr const char* deviceName = "Trivane SkyBiscuit";
    static constexpr const char* deviceVersion = "1.0.0";
    static constexpr const char* presetVersion = "1.0";
    // A preset whose version is above this was written by a newer release.
    static constexpr double newestKnownPresetVersion = 1.0;

    // Written into every document and required of every preset file.
    static juce::String productIdentifier();

    // The "type" attribute and the text of the "Value" element of a parameter holding v.
    static juce::String valueType(const ParameterInfo& info);
    static juce::String valueText(const ParameterInfo& info, float v);

    // Loading divides a choice's index by numSteps + 0.000001 so that the parameter rounds it
    // back to the same index; the modified check compares against index / numSteps.
    enum class ChoiceScale
    {
        load,
        compare
    };

    // The normalised value a "Value" element gives a parameter, clamped into 0..1. Empty
    // when the element holds no usable number (not finite), so that it can be skipped.
    static std::optional<float> readValue(const ParameterInfo& info, const juce::XmlElement& element,
                                          ChoiceScale scale = ChoiceScale::load);

    // The leading decimal integer of a text (after blanks, with an optional minus sign), 0
    // when there is none. Unlike the framework's parser it saturates instead of overflowing
    // on absurdly long digit runs.
    static int readInt(const juce::String& text);

    // The leading decimal number of a text (after blanks, with an optional sign), 0 when
    // there is none; empty when it is not a finite double ("nan", "inf", "1e999"). The
    // framework's parser overflows on very long exponents, which a document may hold.
    static std::optional<double> readDouble(const juce::String& text);

    // Index of the parameter a "Value" element names (its first attribute), or -1.
    static int findParameter(const std::vector<ParameterInfo>& infos, const juce::XmlElement& element);

    // Brings any float into the normalised range; not-a-number becomes 0.
    static float clampNormalised(float v);

    // Whether a document's text ends where its root element ends, but for blanks and comments.
    // The framework's parser also accepts a text cut off right after any "</" (it closes the
    // open elements itself), which would let a truncated file or chunk pass for a smaller but
    // valid document.
    static bool isComplete(const juce::String& text, const juce::XmlElement& root);

    // Deepest nesting of elements a document may have; ours have five levels. The framework's
    // parser recurses once per level, so a hostile document could otherwise overflow the stack.
    static constexpr int maximumNesting = 256;

    // A document parsed from text, or null when the text is not one complete document, is not
    // UTF-8, or is one the framework's parser cannot get through (nesting deeper than
    // maximumNesting, and the other cases of XmlParseGuard); all checked before parsing. Preset
    // files are read through here.
    static std::unique_ptr<juce::XmlElement> parseDocument(const juce::String& text);

    // The framework's binary wrapping of a document in a host chunk: its magic number ("VC2!"),
    // the text's length (32 bits, little-endian), the text and a closing zero.
    static constexpr char chunkMagic[4] = {'V', 'C', '2', '!'};
    static constexpr int chunkHeaderSize = 8;

    // A document from a host chunk in the framework's binary wrapping, or null when the chunk
    // is not one complete document, holds fewer bytes than its header says, is not UTF-8 or
    // could not be parsed safely.
    static std::unique_ptr<juce::XmlElement> parseChunk(const void* data, int sizeInBytes);
};
