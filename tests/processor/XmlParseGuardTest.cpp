#include "XmlParseGuard.h"

#include "ProcessorTestSupport.h"
#include "XmlTreeDepth.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
constexpr int limit = 8;

// How deep the framework's parser nests a text's elements; -1 when it builds no tree.
int parsedDepth(const juce::String& text)
{
    const auto root = juce::parseXML(text);
    return root != nullptr ? xmlTreeDepth(*root) : -1;
}

juce::String repeated(const juce::String& piece, int times)
{
    return juce::String::repeatedString(piece, times);
}

// A root holding `levels` nested elements, each opened by `open` and closed by `close`.
juce::String nested(const juce::String& open, const juce::String& close, int levels)
{
    return "<r>" + repeated(open, levels) + repeated(close, levels) + "</r>";
}
} // namespace

TEST(XmlParseGuard, WellFormedDocumentsAreFollowedExactly)
{
    // Markup-like text inside comments, CDATA sections, processing instructions, quoted attributes
    // and character references opens no element; the parser nests exactly what the scan counts.
    const std::vector<std::pair<const char*, juce::String>> shapes = {
        {"plain elements", nested("<a>", "</a>", limit - 1)},
        {"attributes and text", nested("<a x=\"1\" y='2'>t", "</a>", limit - 1)},
        {"markup in quotes", nested("<a x=\"<b><b></b>/>\" y='</c>'>", "</a>", limit - 1)},
        {"references", nested("<a x=\"&lt;b&gt;&#60;b&#x3C;b&amp;\">&LT;c&gt;&#62;", "</a>", limit - 1)},
        {"comments", nested("<!-- <b><b> --><a><!--<c>-->", "</a>", limit - 1)},
        {"CDATA", nested("<a><![CDATA[<b><b></b>]]>", "</a>", limit - 1)},
        {"empty elements", "<r>" + repeated("<e a=\"/>\"/>", 50) + nested("<a>", "</a>", limit - 2) + "</r>"},
        {"prologue and epilogue", "<?xml version=\"1.0\"?>\n<!-- <x> --><?pi <b><b>?>" +
                                      nested("<a>", "</a>", limit - 1) + "<a><a><a><a><a><a><a><a><a>"},
    };
    for (const auto& [what, text] : shapes)
    {
        SCOPED_TRACE(what);
        ASSERT_EQ(parsedDepth(text), limit);
        EXPECT_TRUE(XmlParseGuard::isSafe(text, limit));
        EXPECT_FALSE(XmlParseGuard::isSafe(text, limit - 1));
    }
}

TEST_F(ProcessorTest, TheDeepestDocumentWeWriteNestsFiveLevels)
{
    juce::XmlElement state("x");
    const auto text = processor->writePatchXml(state, false).toString();
    EXPECT_EQ(parsedDepth(text), 5);
    EXPECT_TRUE(XmlParseGuard::isSafe(text, 5));
    EXPECT_FALSE(XmlParseGuard::isSafe(text, 4));
}

TEST(XmlParseGuard, DocumentsTheParserWouldNestTooDeeplyAreRefused)
{
    // Each shape makes the parser nest deeper than the limit, some of them by what it forgives:
    // a blank after '<', a comment inside a tag, a reference that swallows the next closing tag.
    const std::vector<std::pair<const char*, std::function<juce::String(int)>>> shapes = {
        {"plain elements", [](int n) { return nested("<a>", "</a>", n); }},
        {"slashes in quotes", [](int n) { return nested("<a t=\"/>\">", "</a>", n); }},
        {"blank after the bracket", [](int n) { return nested("< a>", "</a>", n); }},
        {"comment inside a tag", [](int n) { return nested("<a <!-- c -->>", "</a>", n); }},
        {"unterminated hex reference", [](int n) { return nested("<a>&#x</a>", "</a>", n); }},
        {"decimal reference", [](int n) { return nested("<a>&#1</a>;", "</a>", n); }},
        {"unknown entity", [](int n) { return nested("<a>&e</a>;", "</a>", n); }},
        {"reference in a quote", [](int n) { return nested("<a t=\"&e\"/>;\">", "</a>", n); }},
    };
    for (const auto& [what, make] : shapes)
    {
        SCOPED_TRACE(what);
        const juce::String text = make(limit);
        ASSERT_GT(parsedDepth(text), limit);
        EXPECT_FALSE(XmlParseGuard::isSafe(text, limit));
    }

    // Nesting far beyond what the parser's recursion survives is refused without parsing.
    EXPECT_FALSE(XmlParseGuard::isSafe("<velnorPatch>" + repeated("<a>", 300000), 256));
    EXPECT_FALSE(XmlParseGuard::isSafe("<velnorPatch>" + repeated("<a x='1'>&amp;", 300000), 256));
}

TEST(XmlParseGuard, InstructionsInsideElementsAreRefused)
{
    // Followed by text, an instruction inside an element sends the parser round in a loop for ever
    // (found by fuzzing). Ours never carry one there; before the root they are harmless.
    for (const juce::String& text :
         {juce::String("<r><?x?>t</r>"), juce::String("<r><a><?x y?> <b/></a></r>"),
          juce::String("<r>&unknown;<?x?>t</r>"), juce::String("<<?x?>r><?x?>t</r>")})
        EXPECT_FALSE(XmlParseGuard::isSafe(text, 256)) << text;
    EXPECT_TRUE(XmlParseGuard::isSafe("<?xml version=\"1.0\"?><?x?><r>t</r>", 256));
}

TEST(XmlParseGuard, AmpersandsThatBeginNoWellFormedReferenceAreRefused)
{
    // The parser reads such an '&' up to the next ';' and, when that text begins with '<', parses
    // it as markup of its own; a hexadecimal reference cut short makes it step over a text's
    // terminator and read past its end (both found by fuzzing).
    for (const juce::String& text :
         {juce::String("<r>&#x"), juce::String("<r>t&#X1F"), juce::String("<r a=\"&#xABCDEF01"),
          juce::String("<r>&<a>&#x1F;</r>"), juce::String("<r>&#x</r>"), juce::String("<r>&#12</r>"),
          juce::String("<r>&name;</r>"), juce::String("<r>a & b</r>"), juce::String("<r a='&b'/>"),
          juce::String("< r>&<a>;</r>")})
        EXPECT_FALSE(XmlParseGuard::isSafe(text, 256)) << text;
    for (const juce::String& text :
         {juce::String("<r a=\"&amp;&#9;\">&#x41;&#65;&LT;&quot;&apos;&gt;</r>"),
          juce::String("<r><!-- & --><![CDATA[ &x ]]></r>"), juce::String("<!-- & --><r/>")})
        EXPECT_TRUE(XmlParseGuard::isSafe(text, 256)) << text;
}

TEST(XmlParseGuard, DocumentTypeDeclarationsAreRefused)
{
    // The parser expands the entities of a declaration recursively, without bound.
    for (const juce::String& text : {juce::String("<!DOCTYPE r [<!ENTITY e \"&e;\">]><r>&e;</r>"),
                                     juce::String("<?xml version=\"1.0\"?><!-- x --> <!DOCTYPE r><r/>")})
        EXPECT_FALSE(XmlParseGuard::isSafe(text, 256)) << text;

    // Only where the parser reads one: inside the root it is text of no consequence.
    EXPECT_TRUE(XmlParseGuard::isSafe("<r><!-- <!DOCTYPE r> --></r>", 256));
}

TEST(XmlParseGuard, TextsThatAreNotUtf8AreRefused)
{
    // A sequence cut short at the end, bytes that begin none, a lead byte followed by ASCII.
    const std::string valid = "<r a=\"\xC3\xA9\">\xE2\x82\xAC</r>";
    const std::string damaged[] = {"<r>t</r>\xE2\x82", "<r>\xFF\xFE</r>", "<r a=\"\xC3(\"/>"};

    EXPECT_TRUE(XmlParseGuard::isSafe(valid.data(), valid.size(), 256));
    EXPECT_TRUE(
        XmlParseGuard::isSafe(juce::String::fromUTF8(valid.data(), static_cast<int>(valid.size())), 256));
    for (const auto& bytes : damaged)
    {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(XmlParseGuard::isSafe(bytes.data(), bytes.size(), 256));
        // A string made of such bytes (as a file read as text is) is measured without decoding it.
        EXPECT_FALSE(XmlParseGuard::isSafe(juce::String(juce::CharPointer_UTF8(bytes.c_str())), 256));
    }

    // Only the bytes counted are read: what follows (here a damaged sequence) is not the text's.
    const std::string followed = valid + "\xE2\x82";
    EXPECT_TRUE(XmlParseGuard::isSafe(followed.data(), valid.size(), 256));
    // The text ends at a zero byte, as the framework's string would.
    const std::string zero = valid + std::string(1, '\0') + "<a><a><a>";
    EXPECT_TRUE(XmlParseGuard::isSafe(zero.data(), zero.size(), 1));
}
