#pragma once

#include <juce_core/juce_core.h>

// Tells, before the framework parses a text, whether its parser can get through it. That parser
// (and its element tree's destructor) recurses once per level of nesting, so a hostile document
// of a few hundred thousand nested elements overflows the stack; it expands the entities of a
// document type declaration recursively, without bound; a processing instruction followed by
// text inside an element sends it round in a loop for ever; it parses the text after an '&' that
// begins no known reference as markup of its own, and a hexadecimal reference cut short makes it
// read past a text's end. Our documents nest five levels, carry neither declarations nor
// instructions inside elements, and write every '&' as a predefined or numeric reference.
//
// One pass over the text follows the parser through the well-formed documents we write (elements,
// quoted attributes, the predefined and numeric references, comments, CDATA sections, processing
// instructions before the root). At anything else, where the parser's recovery is hard to follow,
// it assumes the worst from there on: every later '<' that is not a closing tag opens another
// level, and any later instruction or stray '&' is refused.
class XmlParseGuard final
{
public:
    XmlParseGuard() = delete;

    // True when the text is UTF-8, the parser nests its elements at most maximumDepth deep, and it
    // has no document type declaration, no processing instruction inside its root element and no
    // '&' (outside comments and CDATA sections) that begins no well-formed reference. The framework
    // builds strings from UTF-8 without checking it, and its string functions step over a
    // multi-byte sequence by its first byte alone: a text that is not UTF-8 makes them (its parser
    // among them) read past its end. Every document we write is UTF-8.
    //
    // The bytes are read up to numBytes or the first zero byte, as the framework reads them when it
    // makes a string of them; checking them before a string is made keeps that step safe too.
    static bool isSafe(const char* utf8, size_t numBytes, int maximumDepth);
    static bool isSafe(const juce::String& text, int maximumDepth);
};
