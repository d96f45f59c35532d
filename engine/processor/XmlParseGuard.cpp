#include "XmlParseGuard.h"

#include <cstring>
#include <limits>
#include <string_view>

namespace
{
// Follows the framework's parser (XmlDocument) over the UTF-8 bytes of a text. Every character
// that structures a document is ASCII and a malformed multi-byte sequence never swallows one, so
// bytes are enough.
class Scanner final
{
public:
    Scanner(std::string_view text, int limit) : s(text), maximum(limit) {}

    bool run()
    {

        // Before the root: white space, comments and processing instructions (the XML
        // declaration among them), then possibly a document type declaration.
        for (;;)
        {
            skipSpace();
            if (at("<!--"))
            {
                if (!skipPast(4, "-->"))
                    return true;
            }
            else if (at("<?"))
            {
                if (!skipPast(2, "?>"))
                    return true;
            }
            else
                break;
        }
        if (at("<!DOCTYPE"))
            return false;
        // Without a '<' here the parser finds no root: nothing nests. After a '<' it skips
        // blanks, comments and instructions before the name, which is not followed here.
        if (!at("<"))
            return true;
        if (!isNameCharacter(next()))
            return assumeTheWorst(0);
        return element();
    }

private:
    static bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

    // The parser's name characters, as far as they are ASCII; others send the scan to its
    // cautious mode wherever a name could stand.
    static bool isNameCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == ':' || c == '.';
    }

    static bool equalsIgnoringCase(std::string_view text, const char* lowerCase)
    {
        for (size_t i = 0; i < text.size(); ++i)
        {
            const char c =
                text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != lowerCase[i])
                return false;
        }
        return true;
    }

    bool atEnd() const { return p >= s.size(); }
    char current() const { return atEnd() ? '\0' : s[p]; }
    char next() const { return p + 1 < s.size() ? s[p + 1] : '\0'; }
    bool at(const char* token) const { return s.compare(p, std::strlen(token), token) == 0; }

    void skipSpace()
    {
        while (!atEnd() && isSpace(s[p]))
            ++p;
    }

    void skipName()
    {
        while (!atEnd() && isNameCharacter(s[p]))
            ++p;
    }

    // Moves past `opening` characters and then past the terminator; false (at the end) when the
    // terminator is missing, where the parser stops too.
    bool skipPast(size_t opening, const char* terminator)
    {
        const size_t found = s.find(terminator, p + opening);
        if (found == std::string_view::npos)
        {
            p = s.size();
            return false;
        }
        p = found + std::strlen(terminator);
        return true;
    }

    // The length of the predefined or numeric character reference at `at` (an '&'), 0 when there
    // is none. The parser reads any other '&' up to the next ';' and, when that text begins with
    // '<', parses it as markup of its own, past whose end it may read; a hexadecimal reference
    // cut short makes it step over the text's terminator. Our writers write no other '&'.
    size_t referenceLength(size_t at) const
    {
        static constexpr const char* predefined[] = {"amp;", "quot;", "apos;", "lt;", "gt;"};
        const std::string_view rest = s.substr(at + 1);
        for (const char* name : predefined)
        {
            const size_t length = std::strlen(name);
            if (rest.size() >= length && equalsIgnoringCase(rest.substr(0, length), name))
                return 1 + length;
        }
        if (rest.size() < 2 || rest[0] != '#')
            return 0;
        const bool hex = rest[1] == 'x' || rest[1] == 'X';
        size_t digits = 0;
        size_t i = hex ? 2 : 1;
        for (; i < rest.size() && rest[i] != ';'; ++i, ++digits)
            if (!(hex ? juce::CharacterFunctions::getHexDigitValue(static_cast<juce::juce_wchar>(rest[i])) >=
                            0
                      : rest[i] >= '0' && rest[i] <= '9'))
                return 0;
        if (i >= rest.size() || digits == 0 || digits > (hex ? 8u : 12u))
            return 0;
        return 1 + i + 1;
    }

    // At '&': moves past a well-formed reference; false when there is none there.
    bool reference()
    {
        const size_t length = referenceLength(p);
        p += length;
        return length > 0;
    }

    // From here on nothing is followed any more: each '<' that does not begin a closing tag may
    // open one more level (`pending` counts levels already opened at this point), and any
    // instruction may stand inside an element.
    bool assumeTheWorst(int pending)
    {
        long bound = depth + pending;
        for (size_t i = p; i < s.size(); ++i)
        {
            if (s[i] == '&' && referenceLength(i) == 0)
                return false;
            if (s[i] != '<' || (i + 1 < s.size() && s[i + 1] == '/'))
                continue;
            if ((i + 1 < s.size() && s[i + 1] == '?') || ++bound > maximum)
                return false;
        }
        return true;
    }

    // The root element and everything inside it; p is at its '<'.
    bool element()
    {
        for (;;)
        {
            // An opening tag: p at '<', a name character next.
            ++p;
            skipName();
            bool opens = false;
            for (;;)
            {
                skipSpace();
                if (atEnd())
                    return true;
                if (at("/>"))
                {
                    p += 2;
                    break;
                }
                if (current() == '>')
                {
                    ++p;
                    opens = true;
                    break;
                }
                if (!isNameCharacter(current()))
                    return assumeTheWorst(1);
                skipName();
                skipSpace();
                if (current() != '=')
                    return assumeTheWorst(1);
                ++p;
                skipSpace();
                const char quote = current();
                if (quote != '"' && quote != '\'')
                    return assumeTheWorst(1);
                for (++p; !atEnd() && s[p] != quote;)
                {
                    if (s[p] != '&')
                        ++p;
                    else if (!reference())
                        return false;
                }
                if (atEnd())
                    return true;
                ++p;
            }
            if (opens && ++depth > maximum)
                return false;
            if (depth == 0)
                return true; // an empty root

            // Content, up to the next opening tag or the end of the root.
            for (;;)
            {
                if (atEnd())
                    return true;
                const char c = s[p];
                if (c == '&')
                {
                    if (!reference())
                        return false;
                    continue;
                }
                if (c != '<')
                {
                    ++p;
                    continue;
                }
                if (next() == '/')
                {
                    const size_t close = s.find('>', p);
                    if (close == std::string_view::npos || --depth == 0)
                        return true;
                    p = close + 1;
                }
                else if (at("<!--"))
                {
                    if (!skipPast(4, "-->"))
                        return true;
                }
                else if (at("<![CDATA["))
                {
                    if (!skipPast(9, "]]>"))
                        return true;
                }
                else if (at("<?"))
                {
                    // The parser skips an instruction here, finds text after it, steps back to
                    // before the instruction to read the text, and skips it again, for ever.
                    return false;
                }
                else if (isNameCharacter(next()))
                    break;
                else
                    return assumeTheWorst(0);
            }
        }
    }

    std::string_view s;
    const int maximum;
    size_t p = 0;
    int depth = 0;
};
} // namespace

bool XmlParseGuard::isSafe(const char* utf8, size_t numBytes, int maximumDepth)
{
    if (numBytes > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !juce::CharPointer_UTF8::isValidString(utf8, static_cast<int>(numBytes)))
        return false;
    return Scanner({utf8, strnlen(utf8, numBytes)}, maximumDepth).run();
}

bool XmlParseGuard::isSafe(const juce::String& text, int maximumDepth)
{
    // Its bytes counted without walking it by characters, which a text not UTF-8 would overrun.
    const char* utf8 = text.toRawUTF8();
    return isSafe(utf8, std::strlen(utf8), maximumDepth);
}
