/*
 * Checks the geometry and colour helpers behind the device widgets: the layout of a check-list
 * row, the meter scaling and repaint threshold of the input level display, and the fill colour and
 * outline of a button plate. Each helper is a free function on plain values, so the tests call it
 * directly with tables of sizes, levels and states.
 */
#include "ButtonPlate.h"
#include "CheckListRowLayout.h"
#include "InputLevelDisplay.h"

#include <gtest/gtest.h>

#include <array>

TEST(CheckListRowLayout, TickAtTheColumnEdgeThenTheName)
{
    struct Case
    {
        int rowHeight, rowWidth;
        juce::Rectangle<float> tick;
        juce::Rectangle<int> name;
    };
    // In the first row the tick is three quarters of the 20-pixel height (15), a quarter of the
    // height in (5) and centred vertically (2.5). The name starts 5 past the 20-wide column at 25
    // and takes the rest, 200 − 25 = 175.
    const Case cases[] = {
        {20, 200, {5.0f, 2.5f, 15.0f, 15.0f}, {25, 0, 175, 20}},
        {22, 150, {5.5f, 2.75f, 16.5f, 16.5f}, {27, 0, 123, 22}},
        {8, 10, {2.0f, 1.0f, 6.0f, 6.0f}, {13, 0, -3, 8}}, // too narrow: no room for a name
    };

    for (const auto& c : cases)
    {
        const auto column = Velnor::CheckListRowLayout::tickColumnWidth(c.rowHeight);
        EXPECT_EQ(column, c.rowHeight);
        EXPECT_EQ(Velnor::CheckListRowLayout::tickBox(column, c.rowHeight), c.tick) << c.rowHeight;
        EXPECT_EQ(Velnor::CheckListRowLayout::nameArea(column, c.rowWidth, c.rowHeight), c.name)
            << c.rowHeight;
    }
    // The name font is 0.6 of the row height here, 12 for a 20-pixel row.
    EXPECT_FLOAT_EQ(Velnor::CheckListRowLayout::nameFontHeight(20), 12.0f);
    // Three 22-pixel rows plus a 1-pixel outline top and bottom give 66 + 2 = 68; no rows leave
    // just the outline, 2.
    EXPECT_EQ(Velnor::CheckListRowLayout::listHeight(3, 22, 1), 68);
    EXPECT_EQ(Velnor::CheckListRowLayout::listHeight(0, 22, 1), 2);
}

TEST(InputLevelDisplay, CubeRootSkewAndRepaintThreshold)
{
    using namespace Velnor::InputLevelDisplay;
    EXPECT_EQ(meterFill(0.0f), 0.0f); // silence draws an empty meter, not NaN
    // The fill is the cube root of the level: 0.001 gives 0.1 and 0.125 gives 0.5.
    EXPECT_NEAR(meterFill(0.001f), 0.1f, 1e-6f);
    EXPECT_NEAR(meterFill(0.125f), 0.5f, 1e-6f);
    EXPECT_NEAR(meterFill(1.0f), 1.0f, 1e-6f);

    // A change of 0.004 either way is ignored and one of 0.006 repaints, so the threshold lies
    // between the two.
    EXPECT_FALSE(isVisibleChange(0.5f, 0.5f));
    EXPECT_FALSE(isVisibleChange(0.5f, 0.504f));
    EXPECT_FALSE(isVisibleChange(0.5f, 0.496f));
    EXPECT_TRUE(isVisibleChange(0.5f, 0.506f));
    EXPECT_TRUE(isVisibleChange(0.5f, 0.494f));
}

TEST(ButtonPlate, ColourFollowsTheButtonState)
{
    using Velnor::ButtonPlate::State;
    const juce::Colour base{0x33a5a4a4};
    // Every state except focused starts from this slightly desaturated colour.
    const auto resting = base.withMultipliedSaturation(0.9f);

    struct Case
    {
        const char* what;
        State state;
        juce::Colour expected;
    };
    // The cases show that a down button takes precedence over a highlighted one, and that being
    // under the mouse brightens after the down contrast is applied.
    const Case cases[] = {
        {"resting", {}, resting},
        {"focused", {true, true, false, false, false}, base.withMultipliedSaturation(1.3f)},
        {"disabled", {false, false, false, false, false}, resting.withMultipliedAlpha(0.5f)},
        {"down", {false, true, true, false, false}, resting.contrasting(0.2f)},
        {"highlighted", {false, true, false, true, false}, resting.contrasting(0.05f)},
        {"down wins over highlighted", {false, true, true, true, false}, resting.contrasting(0.2f)},
        {"under the mouse", {false, true, false, false, true}, resting.brighter(0.4f)},
        {"pressed under the mouse",
         {false, true, true, false, true},
         resting.contrasting(0.2f).brighter(0.4f)},
    };

    for (const auto& c : cases)
        EXPECT_EQ(Velnor::ButtonPlate::colour(base, c.state), c.expected) << c.what;
}

TEST(ButtonPlate, CornersRoundOnlyWhereNoEdgeIsJoined)
{
    using Velnor::ButtonPlate::Edges;
    const juce::Rectangle<float> area{0.5f, 0.5f, 99.0f, 29.0f};

    // A corner is square when the plate reaches into it.
    const auto reachesCorner = [&](const Edges& joined, juce::Point<float> corner)
    {
        // inward is the unit vector from the corner towards the centre. A point 0.6 along it lies
        // inside the outline only where that corner is square rather than rounded.
        const auto inward = (area.getCentre() - corner) / area.getCentre().getDistanceFrom(corner);
        return Velnor::ButtonPlate::outline(area, joined).contains(corner + inward * 0.6f);
    };
    struct Case
    {
        const char* what;
        Edges joined;
        std::array<bool, 4> squareCorners; // top left, top right, bottom left, bottom right
    };
    // The cases show Edges listed as left, right, top, bottom. A corner is square when either edge
    // meeting there is joined, so joining right and below squares every corner but the top left.
    const Case cases[] = {
        {"alone", {}, {false, false, false, false}},
        {"joined on the left", {true, false, false, false}, {true, false, true, false}},
        {"joined on top", {false, false, true, false}, {true, true, false, false}},
        {"joined right and below", {false, true, false, true}, {false, true, true, true}},
        {"joined all round", {true, true, true, true}, {true, true, true, true}},
    };

    for (const auto& c : cases)
    {
        const std::array<juce::Point<float>, 4> corners{area.getTopLeft(), area.getTopRight(),
                                                        area.getBottomLeft(), area.getBottomRight()};
        for (size_t i = 0; i < corners.size(); ++i)
            EXPECT_EQ(reachesCorner(c.joined, corners[i]), c.squareCorners[i]) << c.what << ", corner " << i;
    }

    const Edges alone;
    // With no edge joined, the outline still fills the given area exactly.
    EXPECT_EQ(Velnor::ButtonPlate::outline(area, alone).getBounds(), area);
}
