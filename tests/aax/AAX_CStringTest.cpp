/*
 * Checks AAX_CString as a plain byte string behind the AAX_IString interface: construction,
 * copying, the setters, erasing, number formatting and parsing, comparison and indexing.
 * ForeignString is a second AAX_IString whose operator= copies through Set(iOther.Get()). Copies
 * between it and AAX_CString in either direction can therefore use only the interface, as the
 * host's side of the boundary would. kNonAscii holds bytes above 0x7F that every round trip must
 * return byte for byte. Each test builds its own strings, so no state passes between tests.
 */
#include "AAX_CString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace
{
// A string of another implementation, to show that copies go through the interface only.
class ForeignString final : public AAX_IString
{
public:
    explicit ForeignString(std::string iText) : mText(std::move(iText)) {}
    uint32_t Length() const override { return static_cast<uint32_t>(mText.size()); }
    uint32_t MaxLength() const override { return 16; }
    const char* Get() const override { return mText.c_str(); }
    void Set(const char* iString) override { mText = iString; }
    AAX_IString& operator=(const AAX_IString& iOther) override
    {
        Set(iOther.Get());
        return *this;
    }
    AAX_IString& operator=(const char* iString) override
    {
        Set(iString);
        return *this;
    }

private:
    std::string mText;
};

// Bytes above 0x7F (UTF-8 and stray Latin-1) must pass through untouched.
const char* const kNonAscii = "Gr\xC3\xBC\xC3\x9F"
                              "e \xFF\x80 \xE2\x82\xAC";
} // namespace

TEST(AAX_CString, ConstructionKeepsBytesAndTreatsNullAsEmpty)
{
    EXPECT_EQ(AAX_CString().Length(), 0u);
    EXPECT_STREQ(AAX_CString().Get(), "");

    // The cast picks the const char* constructor, and a null pointer must give the same empty text
    // as the default constructor.
    const AAX_CString fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.Length(), 0u);
    EXPECT_STREQ(fromNull.Get(), "");

    const AAX_CString nonAscii(kNonAscii);
    // Length counts bytes, so each multi-byte sequence adds its full byte count.
    EXPECT_EQ(nonAscii.Length(), std::string(kNonAscii).size());
    EXPECT_STREQ(nonAscii.Get(), kNonAscii);

    const std::string longText(100000, 'x');
    const AAX_CString longString(longText.c_str());
    EXPECT_EQ(longString.Length(), 100000u);
    // Because one side is a std::string, this compares all 100000 bytes of text rather than
    // pointers.
    EXPECT_EQ(longString.Get(), longText);

    const ForeignString foreign("from elsewhere");
    // Built from a ForeignString, so only that object's interface is there to read from;
    // copyOfCopy then takes the AAX_CString-to-AAX_CString path.
    const AAX_CString copied(foreign);
    EXPECT_STREQ(copied.Get(), "from elsewhere");
    const AAX_CString copyOfCopy(copied);
    EXPECT_STREQ(copyOfCopy.Get(), "from elsewhere");
}

TEST(AAX_CString, MaxLengthIsFixedWhateverTheContents)
{
    // The same constant comes back for an empty string and for a 5000-byte one, so the limit is
    // not tied to the contents.
    EXPECT_EQ(AAX_CString().MaxLength(), 4294967294u);
    EXPECT_EQ(AAX_CString(std::string(5000, 'a').c_str()).MaxLength(), 4294967294u);
}

TEST(AAX_CString, SettersReplaceContentsThroughEitherInterface)
{
    AAX_CString text("old contents");
    AAX_IString& asInterface = text;

    asInterface.Set("new");
    EXPECT_STREQ(text.Get(), "new");
    // Assignment through the interface must return the very object assigned to, so the two
    // addresses match.
    EXPECT_EQ(&(asInterface = "assigned"), &asInterface);
    EXPECT_STREQ(text.Get(), "assigned");

    const ForeignString foreign(kNonAscii);
    asInterface = foreign;
    EXPECT_STREQ(text.Get(), kNonAscii);

    // The host's side of the boundary can be filled the same way.
    ForeignString hostSide("");
    // The cast selects ForeignString's AAX_IString overload, which copies text.Get() into the
    // host-side string.
    static_cast<AAX_IString&>(hostSide) = text;
    EXPECT_STREQ(hostSide.Get(), kNonAscii);

    // A null pointer through Set empties the text rather than keeping the last value.
    asInterface.Set(nullptr);
    EXPECT_STREQ(text.Get(), "");
    EXPECT_EQ(text.Length(), 0u);
}

TEST(AAX_CString, SelfAssignmentKeepsText)
{
    AAX_CString text("keep me");
    AAX_CString& alias = text;
    // Assigning through an alias is self-assignment, and the text must survive it.
    text = alias;
    EXPECT_STREQ(text.Get(), "keep me");

    AAX_IString& asInterface = text;
    asInterface = static_cast<const AAX_IString&>(text);
    EXPECT_STREQ(text.Get(), "keep me");
    // This passes a pointer into the string's own buffer, so the text must be read before the old
    // storage is replaced.
    asInterface = text.Get();
    EXPECT_STREQ(text.Get(), "keep me");
}

TEST(AAX_CString, ClearEmptiesTheText)
{
    AAX_CString text("something");
    text.Clear();
    EXPECT_EQ(text.Length(), 0u);
    EXPECT_STREQ(text.Get(), "");
}

TEST(AAX_CString, EraseRemovesAtMostTheRestOfTheText)
{
    struct Case
    {
        uint32_t position;
        uint32_t count;
        const char* expected;
    };
    // Traced on "abcde": {2, 1} removes the 'c' at index 2. {5, 1} starts at the end and removes
    // nothing. With {4, 0xFFFFFFFFu}, position plus count would wrap in 32 bits, yet only the one
    // byte left, the 'e', goes.
    const Case cases[] = {
        {2, 100, "ab"}, {2, 1, "abde"},  {5, 1, "abcde"},
        {0, 5, ""},     {0, 0, "abcde"}, {4, 0xFFFFFFFFu, "abcd"},
    };
    for (const Case& c : cases)
    {
        AAX_CString text("abcde");
        // Erase returns the string itself, so calls can be chained.
        EXPECT_EQ(&text.Erase(c.position, c.count), &text);
        EXPECT_STREQ(text.Get(), c.expected) << "erase(" << c.position << ", " << c.count << ")";
        EXPECT_EQ(text.Length(), std::string(c.expected).size());
    }
}

TEST(AAX_CString, ErasePastTheEndThrowsAndChangesNothing)
{
    AAX_CString text("abcde");
    // Position 6 is past length 5, so Erase throws std::out_of_range and leaves the text
    // unchanged; the largest position behaves the same way.
    EXPECT_THROW(text.Erase(6, 1), std::out_of_range);
    EXPECT_THROW(text.Erase(0xFFFFFFFFu, 1), std::out_of_range);
    EXPECT_STREQ(text.Get(), "abcde");

    AAX_CString empty;
    // On an empty string, position 0 equals the length and is allowed whatever the count, while
    // position 1 throws even with a zero count.
    EXPECT_NO_THROW(empty.Erase(0, 3));
    EXPECT_THROW(empty.Erase(1, 0), std::out_of_range);
}

TEST(AAX_CString, AppendNumberWritesFixedPointWithTheGivenDecimals)
{
    struct Case
    {
        const char* start;
        double value;
        int32_t precision;
        const char* expected;
    };
    // Precision is the exact number of digits after the point. So 0.000123 at 3 rounds to "0.000",
    // 1.5 at 0 gives "2", and 0.1 at 20 shows digits of the double's binary value instead of
    // zeros.
    const Case cases[] = {
        {"", 1.5, 3, "1.500"},
        {"", 1.5, 0, "2"},
        {"", 2.5, 0, "2"}, // the standard library rounds halves to even
        {"", -2.0, 3, "-2.000"},
        {"", 1e20, 1, "100000000000000000000.0"},
        {"", 0.000123, 3, "0.000"},
        {"x = ", 0.25, 2, "x = 0.25"},
        {"", 0.1, 20, "0.10000000000000000555"},
    };
    for (const Case& c : cases)
    {
        AAX_CString text(c.start);
        EXPECT_EQ(&text.AppendNumber(c.value, c.precision), &text);
        EXPECT_STREQ(text.Get(), c.expected) << c.value << " with " << c.precision << " decimals";
    }
}

TEST(AAX_CString, AppendNumberWithAHugePrecisionGivesEveryDigit)
{
    // Far beyond any digit a double carries, and large enough that formatting all of it in one
    // go on the stack would overflow it: the tail is zeros.
    const int32_t precision = 20000000;
    AAX_CString text;
    text.AppendNumber(0.1, precision);
    const std::string result = text.Get();
    // The expected size is "0." plus one digit per requested decimal: 2 + 20000000 bytes.
    ASSERT_EQ(result.size(), 2u + static_cast<size_t>(precision));
    EXPECT_EQ(result.substr(0, 22), "0.10000000000000000555");
    // The exact expansion of 0.1 has 55 decimals; everything after them is zero.
    EXPECT_EQ(result.find_first_not_of('0', 2 + 55), std::string::npos);
    // Index 56 holds the last digit of that expansion, which must be non-zero, so the zero tail
    // starts right after it.
    EXPECT_NE(result[2 + 54], '0');
}

TEST(AAX_CString, ToDoubleReadsALeadingNumber)
{
    struct Case
    {
        const char* text;
        bool parses;
        double value;
    };
    // Leading whitespace is skipped, and reading stops at the first byte that cannot continue a
    // number. Text that starts with a non-number byte, is blank, or overflows a double parses as
    // nothing.
    const Case cases[] = {
        {"3.25xyz", true, 3.25},
        {" \t\n-7.5", true, -7.5},
        {"1e3", true, 1000.0},
        {"0.500", true, 0.5},
        {"xyz", false, 0.0},
        {"", false, 0.0},
        {"   ", false, 0.0},
        {"1e999", false, 0.0}, // out of range is not a number either
        {"\xC3\xBC"
         "5",
         false, 0.0},
    };
    for (const Case& c : cases)
    {
        double value = 99.0;
        EXPECT_EQ(AAX_CString(c.text).ToDouble(&value), c.parses) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }

    // A 301-digit integer must parse to 1e300.
    const std::string longNumber = "1" + std::string(300, '0');
    double value = 0.0;
    EXPECT_TRUE(AAX_CString(longNumber.c_str()).ToDouble(&value));
    EXPECT_DOUBLE_EQ(value, 1e300);

    // A null out-pointer gives false instead of a result.
    EXPECT_FALSE(AAX_CString("1.0").ToDouble(nullptr));
}

TEST(AAX_CString, NotEqualComparesEveryByteAndTheTerminator)
{
    const AAX_CString abc("abc");
    EXPECT_FALSE(abc != "abc");
    EXPECT_TRUE(abc != "abd");
    // A prefix differs because the terminator of one text meets a real byte of the other: "ab"
    // ends where "abc" still has 'c'.
    EXPECT_TRUE(abc != "ab");
    EXPECT_TRUE(abc != "abcd");
    EXPECT_TRUE(abc != "");
    EXPECT_FALSE(AAX_CString() != "");
    // A null pointer compares equal to an empty string.
    EXPECT_FALSE(AAX_CString() != nullptr);
    EXPECT_FALSE(AAX_CString(kNonAscii) != kNonAscii);
    EXPECT_TRUE(AAX_CString("\xC3\xBC") != "\xC3\xBD");
}

TEST(AAX_CString, IndexReadsBytesIncludingTheTerminator)
{
    const AAX_CString text("a\xFF"
                           "c");
    EXPECT_EQ(text[0], 'a');
    // The cast stops 0xFF from comparing as a negative value where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xFFu);
    EXPECT_EQ(text[2], 'c');
    // Reading at index Length() returns the terminator.
    EXPECT_EQ(text[3], '\0');
}
