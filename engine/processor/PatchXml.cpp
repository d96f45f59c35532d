#include "PatchXml.h"

#include "ProductIdentity.h"
#include "XmlParseGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

juce::String PatchXml::productIdentifier()
{
    return ProductIdentity::productIdentifier;
}

juce::String PatchXml::valueType(const ParameterInfo& info)
{
    return info.numSteps == 0 ? "boolean" : "number";
}

juce::String PatchXml::valueText(const ParameterInfo& info, float v)
{
    v = clampNormalised(v);

    if (info.numSteps == 0)
        return v > 0.0f ? "true" : "false";

    if (info.discrete)
    {
        // Nearest index, ties to even, from the single-precision product.
        const float index = std::nearbyint(static_cast<float>(info.numSteps) * v);
        return juce::String(static_cast<int>(index));
    }

    return juce::String(v, 5);
}

std::optional<float> PatchXml::readValue(const ParameterInfo& info, const juce::XmlElement& element,
                                         ChoiceScale scale)
{
    const auto text = element.getAllSubText();

    if (info.numSteps == 0)
        return text.trim() == "true" ? 1.0f : 0.0f;

    if (info.numSteps < 0)
        return std::nullopt;

    const auto number = readDouble(text);

    if (!number)
        return std::nullopt;

    constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
    const float f = static_cast<float>(juce::jlimit(-largest, largest, *number));

    if (info.discrete && scale == ChoiceScale::load)
        return clampNormalised(static_cast<float>(static_cast<double>(f) / (info.numSteps + 0.000001)));

    return clampNormalised(f / static_cast<float>(info.numSteps));
}

namespace
{
const char* skipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    return p;
}
} // namespace

int PatchXml::readInt(const juce::String& text)
{
    const char* p = skipBlanks(text.toRawUTF8());
    const bool negative = *p == '-';

    if (negative)
        ++p;

    constexpr long long limit = 1LL << 32;
    long long magnitude = 0;

    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = std::min(limit, magnitude * 10 + (*p - '0'));

    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        juce::jlimit<long long>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value));
}

std::optional<double> PatchXml::readDouble(const juce::String& text)
{
    const char* p = skipBlanks(text.toRawUTF8());

    if (*p == '+')
        ++p;

    const char* end = p + std::strlen(p);
    double value = 0.0;
    const auto result = std::from_chars(p, end, value);

    if (result.ec == std::errc::invalid_argument)
        return 0.0;

    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;

    return value;
}

int PatchXml::findParameter(const std::vector<ParameterInfo>& infos, const juce::XmlElement& element)
{
    const auto& property = element.getAttributeValue(0);

    for (size_t i = 0; i < infos.size(); ++i)
        if (infos[i].name == property)
            return static_cast<int>(i);

    return -1;
}

float PatchXml::clampNormalised(float v)
{
    if (std::isnan(v))
        return 0.0f;

    // Adding zero turns a negative zero into a positive one, which keeps texts tidy.
    return juce::jlimit(0.0f, 1.0f, v) + 0.0f;
}

namespace
{
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Where a text ends once the blanks and comments after its root element are set aside (a hand
// may end a preset with a note). The framework's parser reads nothing past the root, so only
// what XML allows there is set aside: a comment that is closed, holds no "--" and does not end
// in '-'. Anything else stays at the end, where it is no closing tag of the root.
size_t endBeforeClosingComments(std::string_view text)
{
    constexpr std::string_view open = "<!--", close = "-->";
    size_t end = text.size();
    for (;;)
    {
        while (end > 0 && isBlank(text[end - 1]))
            --end;
        if (end < open.size() + close.size() || text.substr(end - close.size(), close.size()) != close)
            return end;
        const size_t start = text.rfind(open, end - open.size() - close.size());
        if (start == std::string_view::npos)
            return end;
        const auto body = text.substr(start + open.size(), end - close.size() - start - open.size());
        if (body.find("--") != std::string_view::npos || (!body.empty() && body.back() == '-'))
            return end;
        end = start;
    }
}
} // namespace

bool PatchXml::isComplete(const juce::String& text, const juce::XmlElement& root)
{
    const char* utf8 = text.toRawUTF8();
    const auto trimmed =
        juce::String::fromUTF8(utf8, static_cast<int>(endBeforeClosingComments(std::string_view(utf8))));
    const int closing = trimmed.lastIndexOf("</");

    if (closing < 0)
        return root.getFirstChildElement() == nullptr && trimmed.endsWith("/>");

    const auto tail = trimmed.substring(closing + 2);
    return tail.endsWithChar('>') && tail.dropLastCharacters(1).trim() == root.getTagName();
}

std::unique_ptr<juce::XmlElement> PatchXml::parseDocument(const juce::String& text)
{
    if (!XmlParseGuard::isSafe(text, maximumNesting))
        return nullptr;

    auto xml = juce::parseXML(text);

    if (xml != nullptr && !isComplete(text, *xml))
        xml.reset();

    return xml;
}

std::unique_ptr<juce::XmlElement> PatchXml::parseChunk(const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= chunkHeaderSize)
        return nullptr;

    // The framework reads whatever part of the text is there; a chunk shorter than its
    // header's length was cut off.
    const auto declared = juce::ByteOrder::littleEndianInt(juce::addBytesToPointer(data, 4));

    if (declared > static_cast<juce::uint32>(sizeInBytes - chunkHeaderSize))
        return nullptr;

    // The same text the framework's unwrapping parses, checked before it does.
    const char* bytes = static_cast<const char*>(data) + chunkHeaderSize;
    if (!XmlParseGuard::isSafe(bytes, declared, maximumNesting))
        return nullptr;
    const auto text = juce::String::fromUTF8(bytes, static_cast<int>(declared));

    auto xml = juce::AudioProcessor::getXmlFromBinary(data, sizeInBytes);

    if (xml != nullptr && !isComplete(text, *xml))
        xml.reset();

    return xml;
}
