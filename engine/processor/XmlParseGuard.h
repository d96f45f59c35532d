#pragma once

#include <juce_core/juce_core.h>

// Tells, before the framework parses a text, whether its parser can get through it. That parser
// (and its element tree's destructor) recurses once per level of nesting, so a hostile document
// of a few hundred thousand nested elements overflows the stack; it expands the entities of a
// document type declaration recursively, without bound; a processing instruction followed by
// text inside an element sends it round in a loop for ever; and a text that ends inside a
// hexadecimal character reference makes it read past the text's end. Our documents nest five
// levels and carry neither declarations nor instructions inside elements, and end in '>'.
//
// One pass over the text follows the parser through the well-formed documents we write (elements,
// quoted attributes, the predefined and numeric entities, comments, CDATA sections, processing
// instructions before the root). At anything else, where the parser's recovery is hard to follow,
// it assumes the worst from there on: every later '<' that is not a closing tag opens another
// level, and any later instruction is refused.
class XmlParseGuard final
{
public:
    XmlParseGuard() = delete;

    // True when the parser nests the text's elements at most maximumDepth deep, the text has no
    // document type declaration, no processing instruction inside its root element and does not
    // end inside a hexadecimal character reference.
    static bool isSafe(const juce::String& text, int maximumDepth);
};
