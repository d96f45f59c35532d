/*
 * Tests the text form of parameter values in patch XML in both directions: how each kind of
 * parameter is written, how written texts read back, how loose integers and doubles parse, how a
 * value element finds its parameter, and which documents or host chunks count as complete. Each
 * test walks a table of cases through one PatchXml function, so a new case is one row. As the
 * expected texts show, the four infos below behave as a switch, a ten-step choice, a four-step
 * choice and a continuous knob.
 */
#include "PatchXml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
const ParameterInfo boolean{0, "onBypass", 0, false, 1.0f};
const ParameterInfo variant{2, "type", 9, true, 0.0f};
const ParameterInfo factor{7, "oversampling", 3, true, 0.0f};
const ParameterInfo knob{4, "tone", 1, false, 0.541f};

// Shapes the element like a patch's Value entry; readValue gets the text under test as its only
// text child.
std::unique_ptr<juce::XmlElement> valueElement(const juce::String& text)
{
    auto element = std::make_unique<juce::XmlElement>("Value");
    element->setAttribute("property", "x");
    element->addTextElement(text);
    return element;
}
} // namespace

TEST(PatchXml, ValueTextsFollowTheParameterKind)
{
    struct Case
    {
        const ParameterInfo* info;
        float value;
        const char* text;
    };

    // A choice writes its normalised value times its step count, rounded half to even, so the
    // factor's 0.5 gives 1.5 and then 2, and 1/6 gives 0.5 and then 0. A switch writes true for
    // any non-zero value, so 0.3 is true and -0.0 false. A knob writes five decimals after
    // clamping to 0..1.
    const Case cases[] = {
        {&boolean, 1.0f, "true"},
        {&boolean, 0.3f, "true"},
        {&boolean, 0.0f, "false"},
        {&boolean, -0.0f, "false"},
        {&variant, 1.0f, "9"},
        {&variant, 9.0f / 9.000001f, "9"},
        {&variant, 4.0f / 9.0f, "4"},
        {&variant, 0.0f, "0"},
        {&factor, 0.5f, "2"},        // 1.5 rounds to the even index
        {&factor, 1.0f / 6.0f, "0"}, // 0.5 rounds to the even index
        {&factor, 2.0f / 3.0f, "2"},
        {&knob, 0.547f, "0.54700"},
        {&knob, 0.5f, "0.50000"},
        {&knob, 1.0f, "1.00000"},
        {&knob, 0.123456f, "0.12346"},
        {&knob, 0.0f, "0.00000"},
        {&knob, -0.0f, "0.00000"},
        // Nothing outside the range can be written.
        {&knob, 7.0f, "1.00000"},
        {&variant, std::numeric_limits<float>::quiet_NaN(), "0"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.info->name + " " + juce::String(c.value, 8));
        EXPECT_EQ(PatchXml::valueText(*c.info, c.value), c.text);
    }

    EXPECT_EQ(PatchXml::valueType(boolean), "boolean");
    EXPECT_EQ(PatchXml::valueType(variant), "number");
    EXPECT_EQ(PatchXml::valueType(knob), "number");
}

TEST(PatchXml, ValueTextsReadBackSafely)
{
    using Scale = PatchXml::ChoiceScale;
    constexpr float skip = -1.0f;

    struct Case
    {
        const ParameterInfo* info;
        const char* text;
        Scale scale;
        float expected; // skip: the element holds nothing usable
    };

    // Under load a choice index is divided by its steps plus a millionth, so 9 gives 9/9.000001,
    // just under 1; under compare 9 gives exactly 1. A switch is true only for the text true with
    // its blanks trimmed. Numbers take their leading digits and are clamped to 0..1, with no
    // number giving 0, while a non-finite result, including an overflowing 1e999, gives no value.
    const Case cases[] = {
        {&boolean, "true", Scale::load, 1.0f},
        {&boolean, "  true\n", Scale::load, 1.0f},
        {&boolean, "TRUE", Scale::load, 0.0f},
        {&boolean, "1", Scale::load, 0.0f},
        {&boolean, "false", Scale::load, 0.0f},
        {&boolean, "nan", Scale::load, 0.0f},
        {&variant, "9", Scale::load, static_cast<float>(9.0 / 9.000001)},
        {&variant, "9", Scale::compare, 1.0f},
        {&variant, "4", Scale::load, static_cast<float>(4.0 / 9.000001)},
        {&factor, "3", Scale::load, static_cast<float>(3.0 / 3.000001)},
        {&knob, "0.54700", Scale::load, 0.547f},
        {&knob, " 0.25 trailing", Scale::load, 0.25f},
        {&knob, "+0.5", Scale::load, 0.5f},
        {&knob, ".75", Scale::load, 0.75f},
        {&knob, "abc", Scale::load, 0.0f},
        {&knob, "", Scale::load, 0.0f},
        {&knob, "-1", Scale::load, 0.0f},
        {&knob, "1e30", Scale::load, 1.0f},
        {&knob, "-1e30", Scale::load, 0.0f},
        {&variant, "1e30", Scale::load, 1.0f},
        {&variant, "-7", Scale::load, 0.0f},
        {&knob, "nan", Scale::load, skip},
        {&knob, "-nan", Scale::load, skip},
        {&knob, "inf", Scale::load, skip},
        {&knob, "-infinity", Scale::load, skip},
        {&knob, "1e999", Scale::load, skip},
        {&knob, "1e99999999999999999999", Scale::load, skip},
        {&variant, "nan", Scale::compare, skip},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.info->name + " '" + c.text + "'");
        const auto element = valueElement(c.text);
        const auto value = PatchXml::readValue(*c.info, *element, c.scale);

        // skip is -1, which no clamped reading can give, so it marks the rows where readValue must
        // return nothing.
        if (c.expected == skip)
        {
            EXPECT_FALSE(value.has_value());
        }
        else
        {
            ASSERT_TRUE(value.has_value());
            EXPECT_FLOAT_EQ(*value, c.expected);
        }
    }
}

TEST(PatchXml, IntegersReadLikeTheFrameworkButNeverOverflow)
{
    struct Case
    {
        const char* text;
        int expected;
    };

    // Reading stops at the first character that is not a digit, so 1.9 and 1e30 give 1. A leading
    // minus is taken but a plus is not, so +4 gives 0. Values past either int limit saturate
    // rather than wrap.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"  12", 12},
        {"-1", -1},
        {"3abc", 3},
        {"1.9", 1},
        {"1e30", 1},
        {"", 0},
        {"abc", 0},
        {"+4", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"-99999999999999999999999", std::numeric_limits<int>::min()},
        {"99999999999999999999999999999999", 2147483647},
    };

    for (const auto& c : cases)
        EXPECT_EQ(PatchXml::readInt(c.text), c.expected) << "'" << c.text << "'";
}

TEST(PatchXml, DoublesGiveZeroForNoNumberAndNothingForNonFinite)
{
    // Text with no number gives 0, but an overflow such as 1e400 or an underflow such as
    // 1e-99999999999999 gives nothing, as nan and inf do.
    EXPECT_EQ(PatchXml::readDouble("1.1"), 1.1);
    EXPECT_EQ(PatchXml::readDouble(" 0.9x"), 0.9);
    EXPECT_EQ(PatchXml::readDouble(""), 0.0);
    EXPECT_EQ(PatchXml::readDouble("version"), 0.0);
    EXPECT_EQ(PatchXml::readDouble("1e300"), 1e300);
    EXPECT_FALSE(PatchXml::readDouble("nan").has_value());
    EXPECT_FALSE(PatchXml::readDouble("inf").has_value());
    EXPECT_FALSE(PatchXml::readDouble("1e400").has_value());
    EXPECT_FALSE(PatchXml::readDouble("1e-99999999999999").has_value());
}

TEST(PatchXml, ParametersAreFoundByTheFirstAttributeCaseSensitively)
{
    const std::vector<ParameterInfo> infos{boolean, variant, knob};

    // findParameter compares the value of the element's first attribute with each name and returns
    // the position in infos, so type gives 1, or -1 when no name matches exactly.
    auto byName = [&](const juce::String& attributeName, const juce::String& value)
    {
        juce::XmlElement element("Value");
        element.setAttribute(attributeName, value);
        return PatchXml::findParameter(infos, element);
    };

    EXPECT_EQ(byName("property", "type"), 1);
    EXPECT_EQ(byName("property", "tone"), 2);
    EXPECT_EQ(byName("anything", "tone"), 2); // by position, not by attribute name
    EXPECT_EQ(byName("property", "Tone"), -1);
    EXPECT_EQ(byName("property", "oversampling"), -1);

    // An element with no attributes has nothing to match and gives -1.
    juce::XmlElement bare("Value");
    EXPECT_EQ(PatchXml::findParameter(infos, bare), -1);
}

TEST(PatchXml, OnlyCompleteDocumentsParse)
{
    struct Case
    {
        const char* text;
        bool complete;
    };

    // A comment after the root counts only when well formed: closed, with no double dash inside,
    // not ending in three dashes, not the bare <!--> and not nested.
    const Case cases[] = {
        {"<velnorPatch><a>1</a></velnorPatch>", true},
        {"<velnorPatch><a>1</a></velnorPatch>  \n", true},
        {"<velnorPatch version=\"1.0\"/>", true},
        {"<?xml version=\"1.0\"?>\n<velnorPatch><a x=\"1\"/></velnorPatch >", true},
        // The framework's parser takes each of these for a complete document.
        {"<velnorPatch><a>1</a></", false},
        {"<velnorPatch><a>1</", false},
        {"<velnorPatch><a>1</a></velnorPatch", false},
        {"<velnorPatch><a><b/></a></", false},
        {"<velnorPatch><a>1</a>", false},
        {"", false},
        {"not xml", false},
        // After the root only blanks and comments, as a hand may end a preset with a note; the
        // framework's parser reads nothing there, so anything XML does not allow there is refused.
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-- my tweak -->", true},
        {"<velnorPatch/>\r\n<!-- one --> <!----><!-- <a> -->\n\t", true},
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-- my tweak", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-- my -- tweak -->", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-- my tweak --->", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-->", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<!-- a <!-- b -->", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<a/>", false},
        {"<velnorPatch><a>1</a></velnorPatch>\nmy tweak", false},
        {"<velnorPatch><a>1</a></velnorPatch>\n<?pi?>", false},
        {"<velnorPatch><a>1</a></velnorPatch>\nmy <!-- tweak -->", false},
        // A comment after a text cut off is no help to it.
        {"<velnorPatch><a>1</a></<!-- c -->", false},
        {"<velnorPatch><a>1</a></velnorPatch <!-- c -->", false},
        {"<velnorPatch a=\"1\" <!-- c -->", false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PatchXml::parseDocument(c.text) != nullptr, c.complete);
        // A host's chunk carries the same text, in the framework's binary wrapping.
        juce::MemoryOutputStream chunk;
        // The chunk holds a leading int, the text's byte length, the text and a closing zero byte;
        // parseChunk must reach the same verdict as parseDocument on the bare text.
        chunk.writeInt(0x21324356);
        chunk.writeInt(static_cast<int>(std::strlen(c.text)));
        chunk << c.text;
        chunk.writeByte(0);
        EXPECT_EQ(PatchXml::parseChunk(chunk.getData(), static_cast<int>(chunk.getDataSize())) != nullptr,
                  c.complete);
    }
}
