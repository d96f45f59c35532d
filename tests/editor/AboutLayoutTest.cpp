/*
 * Tests About::Layout through its pure functions, with no component involved. baseValues supplies
 * ten layout values, scaled multiplies them, and areasFor splits a box into seven rectangles. The
 * tests pin those rectangles at scales 1 and 2. They also check that each value scales exactly,
 * and that at small scales every non-empty area stays inside the box.
 */
#include "AboutLayout.h"

#include <gtest/gtest.h>

namespace
{
using Layout = Velnor::Trivane::About::Layout;
using Rect = juce::Rectangle<int>;

juce::Array<Rect> areasAt(float scale)
{
    // The box is the base size times the scale, with static_cast cutting off any fraction of a
    // pixel.
    const auto bounds =
        Rect(0, 0, static_cast<int>(Layout::baseWidth * scale), static_cast<int>(Layout::baseHeight * scale));
    // The same scale is applied to both the box and the layout values.
    return Layout::areasFor(bounds, Layout::scaled(Layout::baseValues(), scale));
}

TEST(AboutLayoutTest, AreasAtScaleOneAndTwo)
{
    // The expected rectangles are compared by index, so the order in which areasFor returns its
    // areas is part of what is tested.
    const struct
    {
        float scale;
        juce::Array<Rect> areas;
    } cases[] = {
        {1.0f,
         {Rect(49, 34, 131, 131), Rect(206, 24, 230, 24), Rect(206, 64, 230, 41), Rect(24, 302, 412, 24),
          Rect(24, 249, 412, 48), Rect(24, 175, 412, 16), Rect(24, 201, 412, 38)}},
        // Every layout value doubles; the split between mark and title is taken from the width
        // anew, so the right-hand column starts one pixel further than twice 206.
        {2.0f,
         {Rect(99, 68, 262, 262), Rect(413, 48, 459, 48), Rect(413, 128, 459, 82), Rect(48, 604, 824, 48),
          Rect(48, 498, 824, 96), Rect(48, 350, 824, 32), Rect(48, 402, 824, 76)}},
    };

    for (const auto& c : cases)
    {
        const auto areas = areasAt(c.scale);
        ASSERT_EQ(areas.size(), c.areas.size());

        for (int i = 0; i < areas.size(); ++i)
            EXPECT_EQ(areas[i], c.areas[i])
                << "scale " << c.scale << ", area " << i << ": " << areas[i].toString();
    }
}

TEST(AboutLayoutTest, ScaledValuesAreTheBaseValuesTimesTheScale)
{
    const auto base = Layout::baseValues();
    const auto doubled = Layout::scaled(base, 2.0f);

    // There are ten layout values. At scale 1, the lower areas start at x = 24, which equals the
    // margin value.
    ASSERT_EQ(base.size(), 10);
    ASSERT_EQ(doubled.size(), base.size());
    EXPECT_EQ(base[Layout::margin], 24.0f);
    EXPECT_EQ(base[Layout::cornerRadius], 1.5f);

    // Doubling a float is exact, so exact equality holds for every value.
    for (int i = 0; i < base.size(); ++i)
        EXPECT_EQ(doubled[i], 2.0f * base[i]) << i;
}

TEST(AboutLayoutTest, SmallScalesKeepEveryAreaInsideTheBox)
{
    // The scales are about 0.708, 0.5 and 0.1. All of them are small enough that rounding could
    // push an area outside the box.
    for (const auto scale : {375.0f / 530.0f, 0.5f, 0.1f})
    {
        const Rect box(0, 0, static_cast<int>(Layout::baseWidth * scale),
                       static_cast<int>(Layout::baseHeight * scale));

        for (const auto& area : areasAt(scale))
        {
            EXPECT_GE(area.getWidth(), 0) << scale;
            EXPECT_GE(area.getHeight(), 0) << scale;
            // An empty area may sit anywhere. Any non-empty area must fit wholly inside the box.
            EXPECT_TRUE(area.isEmpty() || box.contains(area)) << scale << ": " << area.toString();
        }
    }
}
} // namespace
