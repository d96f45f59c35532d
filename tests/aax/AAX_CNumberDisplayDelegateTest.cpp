/*
 * Checks AAX_CNumberDisplayDelegate, whose template precision sets the decimals shown.
 * ValueToString writes fixed-point text, optionally cut to a character limit. StringToValue reads
 * a float from the start of a text. A null output makes either call return false, and Clone must
 * format the same way.
 */
#include "AAX_CNumberDisplayDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Display = AAX_CNumberDisplayDelegate<float, 3, 0>;
// A limit no case uses as a real limit; it selects the ValueToString overload without maxChars.
constexpr int32_t kNoLimit = -1000;
} // namespace

TEST(AAX_CNumberDisplayDelegate, ShowsThreeDecimalsCutToTheLimit)
{
    struct Case
    {
        float value;
        int32_t maxChars; // kNoLimit: the overload without a limit
        const char* expected;
    };
    // Cutting traces: 12.345 shows as "12.345". A limit of 4 gives "12.3", while 3 gives "12"
    // rather than "12.", dropping the trailing point. 100.0 at 4 gives "100" for the same reason.
    // 0.5 at 1 or 2 gives "0", and −0.5 at 2 keeps its sign as "−0". 1e30f prints the float's
    // exact stored value.
    const Case cases[] = {
        {0.5f, kNoLimit, "0.500"},
        {-2.0f, kNoLimit, "-2.000"},
        {0.1f, kNoLimit, "0.100"},
        {12.345f, 3, "12"},
        {12.345f, 4, "12.3"},
        {12.345f, 0, ""},
        {12.345f, -1, ""},
        {100.0f, 4, "100"},
        {100.0f, 5, "100.0"},
        {100.0f, 7, "100.000"},
        {100.0f, 100, "100.000"},
        {0.5f, 1, "0"},
        {0.5f, 2, "0"},
        {-0.5f, 2, "-0"},
        {1e30f, kNoLimit, "1000000015047466219876688855040.000"},
    };
    const Display display;
    for (const Case& c : cases)
    {
        AAX_CString text("previous contents");
        const bool shown = c.maxChars == kNoLimit ? display.ValueToString(c.value, &text)
                                                  : display.ValueToString(c.value, c.maxChars, &text);
        EXPECT_TRUE(shown);
        EXPECT_STREQ(text.Get(), c.expected) << c.value << " in " << c.maxChars << " characters";
    }
    EXPECT_FALSE(display.ValueToString(1.0f, nullptr));
    EXPECT_FALSE(display.ValueToString(1.0f, 4, nullptr));
}

TEST(AAX_CNumberDisplayDelegate, PrecisionComesFromTheTemplate)
{
    AAX_CString text;
    // Zero decimals show 1.5 as "2"; one decimal shows 0.25 as "0.2".
    EXPECT_TRUE((AAX_CNumberDisplayDelegate<float, 0>().ValueToString(1.5f, &text)));
    EXPECT_STREQ(text.Get(), "2");
    EXPECT_TRUE((AAX_CNumberDisplayDelegate<float, 1>().ValueToString(0.25f, &text)));
    EXPECT_STREQ(text.Get(), "0.2");
}

TEST(AAX_CNumberDisplayDelegate, ReadsANumberFromTheStartOfTheText)
{
    struct Case
    {
        std::string text;
        bool parses;
        float value;
    };
    // Leading spaces are skipped and trailing text ignored, while text starting with non-ASCII
    // bytes fails. A value past float's range fails, but an underflow reads as zero, as does a
    // 5000-digit fraction; 5000 nines overflow and fail.
    const Case cases[] = {
        {"0.25", true, 0.25f},
        {"  3.5 dB", true, 3.5f},
        {"-2", true, -2.0f},
        {"1e-50", true, 0.0f}, // too small for a float: reads as zero
        {"abc", false, 0.0f},
        {"", false, 0.0f},
        {"\xC3\xBC"
         "1",
         false, 0.0f},
        {"1e39", false, 0.0f}, // beyond the range of a float
        {"-1e39", false, 0.0f},
        {"0." + std::string(5000, '0') + "1", true, 0.0f},
        {std::string(5000, '9'), false, 0.0f},
    };
    const Display display;
    for (const Case& c : cases)
    {
        // Preset to 42 so each case shows the output is written, and is 0 whenever parsing fails.
        float value = 42.0f;
        EXPECT_EQ(display.StringToValue(AAX_CString(c.text.c_str()), &value), c.parses)
            << c.text.substr(0, 20);
        EXPECT_EQ(value, c.value) << c.text.substr(0, 20);
    }
    EXPECT_FALSE(display.StringToValue(AAX_CString("1"), nullptr));
}

TEST(AAX_CNumberDisplayDelegate, CloneShowsTheSame)
{
    const Display display;
    // Clone is called through the display interface and owned by unique_ptr; the copy must keep
    // three decimals.
    const std::unique_ptr<AAX_IDisplayDelegate<float>> clone(
        static_cast<const AAX_IDisplayDelegate<float>&>(display).Clone());
    AAX_CString text;
    EXPECT_TRUE(clone->ValueToString(0.25f, &text));
    EXPECT_STREQ(text.Get(), "0.250");
}
