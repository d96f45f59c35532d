#pragma once

#include <juce_core/juce_core.h>

// Tells, before the framework parses a text, whether its parser could nest elements deeper than a
// limit. The framework's parser (and its element tree's destructor) recurses once per level, so a
// hostile document of a few hundred thousand nested elements overflows the stack; documents with
// a document type declaration are refused as well, because the parser expands their entities
// recursively without bound. Ours never carry one.
//
// One pass over the text follows the parser through the well-formed documents we write (elements,
// quoted attributes, the predefined and numeric entities, comments, CDATA sections, processing
// instructions). At anything else, where the parser's recovery is hard to follow, it assumes the
// worst from there on: every later '<' that is not a closing tag opens another level.
class XmlNesting final
{
public:
    XmlNesting() = delete;

    // True when the parser nests the text's elements at most maximumDepth deep and the text has
    // no document type declaration.
    static bool isWithin(const juce::String& text, int maximumDepth);
};
