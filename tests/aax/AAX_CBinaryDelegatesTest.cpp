/*
 * Checks the two-valued parameter delegates. The taper splits the normalized range at one half and
 * maps real values to 0 or 1. The display delegate shows and parses exactly the two texts it is
 * given. Both are also exercised through a clone made by their interface.
 */
#include "AAX_CBinaryDisplayDelegate.h"
#include "AAX_CBinaryTaperDelegate.h"

#include <gtest/gtest.h>

#include <memory>

TEST(AAX_CBinaryTaperDelegate, SplitsTheNormalizedRangeAtOneHalf)
{
    const AAX_CBinaryTaperDelegate<bool> taper;
    EXPECT_FALSE(taper.GetMinimumValue());
    EXPECT_TRUE(taper.GetMaximumValue());

    struct Case
    {
        double normalized;
        bool real;
    };
    // Values outside 0..1 are not rejected: -1.0 gives false and 7.0 gives true, so only the
    // comparison with 0.5 decides.
    const Case cases[] = {{-1.0, false}, {0.0, false}, {0.4999, false},
                          {0.5, true},   {1.0, true},  {7.0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(taper.NormalizedToReal(c.normalized), c.real) << c.normalized;

    EXPECT_EQ(taper.RealToNormalized(false), 0.0);
    EXPECT_EQ(taper.RealToNormalized(true), 1.0);

    // With a numeric type, any nonzero value counts as the upper state: -3.0f is constrained to
    // 1.0f and 0.25f normalizes to 1.0.
    const AAX_CBinaryTaperDelegate<float> numeric;
    EXPECT_EQ(numeric.ConstrainRealValue(0.0f), 0.0f);
    EXPECT_EQ(numeric.ConstrainRealValue(-3.0f), 1.0f);
    EXPECT_EQ(numeric.RealToNormalized(0.25f), 1.0);

    const std::unique_ptr<AAX_ITaperDelegate<bool>> clone(
        static_cast<const AAX_ITaperDelegate<bool>&>(taper).Clone());
    EXPECT_TRUE(clone->NormalizedToReal(0.75));
}

TEST(AAX_CBinaryDisplayDelegate, ShowsAndReadsItsTwoTexts)
{
    const AAX_CBinaryDisplayDelegate<bool> display("Off", "On");
    AAX_CString text("previous");
    EXPECT_TRUE(display.ValueToString(true, &text));
    EXPECT_STREQ(text.Get(), "On");
    EXPECT_TRUE(display.ValueToString(false, &text));
    EXPECT_STREQ(text.Get(), "Off");
    // The length argument cuts the text: two characters of "Off" give "Of", and -1 gives an empty
    // text.
    EXPECT_TRUE(display.ValueToString(false, 2, &text));
    EXPECT_STREQ(text.Get(), "Of");
    EXPECT_TRUE(display.ValueToString(true, -1, &text));
    EXPECT_STREQ(text.Get(), "");
    EXPECT_FALSE(display.ValueToString(true, nullptr));

    struct Case
    {
        const char* text;
        bool parses;
        bool value;
    };
    // Parsing is exact and case-sensitive, with no trimming. Every failing case expects false
    // while the variable starts at the opposite value, so a failed parse leaves false behind.
    const Case cases[] = {{"On", true, true},
                          {"Off", true, false},
                          {"on", false, false},
                          {"", false, false},
                          {"On ", false, false}};
    for (const Case& c : cases)
    {
        bool value = !c.value;
        EXPECT_EQ(display.StringToValue(AAX_CString(c.text), &value), c.parses) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    const std::unique_ptr<AAX_IDisplayDelegate<bool>> clone(
        static_cast<const AAX_IDisplayDelegate<bool>&>(display).Clone());
    EXPECT_TRUE(clone->ValueToString(true, &text));
    EXPECT_STREQ(text.Get(), "On");
}
