#include "PopupMenuItemLayout.h"

#include <gtest/gtest.h>

#include <array>

using Velnor::PopupMenuItemLayout;

namespace
{
constexpr float fontHeight = 14.0f;
constexpr float fontAscent = 11.0f;
} // namespace

// The icon column is as wide as the font is high, whatever the item's height: a 10-pixel item
// still gets a 14-pixel column (the font is not shrunk to fit), and an item narrower than the
// font gives the whole of its width.
TEST(PopupMenuItemLayout, IconColumnFollowsTheFontNotTheItem)
{
    struct Case
    {
        juce::Rectangle<int> area;
        juce::Rectangle<int> iconArea;
    };
    const std::array<Case, 4> cases{{
        // item less 1 all round, less min(5, width / 20) on either side
        {{0, 0, 200, 24}, {6, 1, 14, 22}},
        {{0, 0, 200, 10}, {6, 1, 14, 8}},
        {{0, 30, 60, 24}, {4, 31, 14, 22}},
        {{0, 0, 12, 24}, {1, 1, 10, 22}},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.area.toString());
        EXPECT_EQ(PopupMenuItemLayout::forItem(c.area, fontHeight, fontAscent, false, false).iconArea,
                  c.iconArea);
    }
}

// Text starts right after the icon column, plus half a font height when there is an icon, and
// keeps 3 pixels (and the arrow) clear on the right.
TEST(PopupMenuItemLayout, TextMakesRoomForIconAndArrow)
{
    const juce::Rectangle<int> area{0, 0, 200, 24};
    struct Case
    {
        bool icon;
        bool subMenu;
        juce::Rectangle<int> text;
    };
    // 0.6 x ascent 11 = 6.6: the arrow takes 6 pixels.
    const std::array<Case, 4> cases{{
        {false, false, {20, 1, 171, 22}},
        {true, false, {27, 1, 164, 22}},
        {false, true, {20, 1, 165, 22}},
        {true, true, {27, 1, 158, 22}},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.icon ? "icon " : "") + (c.subMenu ? "sub-menu" : ""));
        const auto layout = PopupMenuItemLayout::forItem(area, fontHeight, fontAscent, c.icon, c.subMenu);
        EXPECT_EQ(layout.textArea, c.text);
        EXPECT_EQ(layout.background, (juce::Rectangle<int>{1, 1, 198, 22}));
        EXPECT_EQ(layout.hasArrow, c.subMenu);
    }
}

// The arrow's left edge is where the text area now ends (before the 3-pixel margin), centred
// on the row by integer halving; the tick triangle is measured from the item's own corner.
TEST(PopupMenuItemLayout, ArrowAndTickPositions)
{
    const auto layout = PopupMenuItemLayout::forItem({0, 40, 200, 23}, fontHeight, fontAscent, false, true);
    EXPECT_FLOAT_EQ(layout.arrowHeight, 6.6f);
    EXPECT_FLOAT_EQ(layout.arrowX, 188.0f);
    EXPECT_FLOAT_EQ(layout.arrowCentreY, 51.0f); // 41 + 21 / 2
    EXPECT_FLOAT_EQ(layout.tickCentre.x, 14.0f * 0.75f);
    EXPECT_FLOAT_EQ(layout.tickCentre.y, 21.0f * 0.55f);
    EXPECT_FLOAT_EQ(layout.tickRadius, 21.0f * 0.2f);
}

// The separator is one pixel high at round(h / 2 - 0.5) below the top (halves go to the even
// neighbour), 5 pixels in from either end; an item of height 1 draws it on its top row and
// one of height 0 draws nothing.
TEST(PopupMenuItemLayout, SeparatorLineSitsInTheMiddle)
{
    struct Case
    {
        juce::Rectangle<int> area;
        juce::Rectangle<int> line;
    };
    const std::array<Case, 6> cases{{
        {{0, 0, 100, 9}, {5, 4, 90, 1}},   // 4.0
        {{0, 0, 100, 20}, {5, 10, 90, 1}}, // 9.5 -> 10
        {{0, 0, 100, 22}, {5, 10, 90, 1}}, // 10.5 -> 10
        {{0, 8, 100, 4}, {5, 10, 90, 1}},  // 1.5 -> 2
        {{0, 0, 100, 1}, {5, 0, 90, 1}},
        {{0, 0, 100, 0}, {5, 0, 90, 0}},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.area.toString());
        EXPECT_EQ(PopupMenuItemLayout::separatorLine(c.area), c.line);
    }
    EXPECT_TRUE(PopupMenuItemLayout::separatorLine({0, 0, 8, 10}).isEmpty());
}
