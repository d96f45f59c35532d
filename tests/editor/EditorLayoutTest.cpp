/*
 * Checks the pedal editor's fixed layout: where each control sits on the artwork, how the window
 * width sets the interface scale at a fixed aspect ratio, and what size the editor opens at for a
 * kept scale. Placements are looked up by the control's name.
 */
#include "EditorLayout.h"

#include <gtest/gtest.h>

#include <limits>

TEST(EditorLayout, PedalControlsSitWhereTheArtworkPrintsThem)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> bounds;
    };
    const Case cases[] = {
        {"onSwitch_", {478, 928, 126, 121}},    {"onBypassled_", {401, 448, 32, 32}},
        {"sustainKnob_", {250, 286, 134, 138}}, {"toneKnob_", {473, 286, 134, 138}},
        {"levelKnob_", {692, 286, 134, 138}},   {"scaleKnob_", {358, 820, 361, 91}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorLayout::placementOf(c.name), c.bounds) << c.name;
    // A name with no placement gives an empty rectangle rather than failing.
    EXPECT_TRUE(EditorLayout::placementOf("effectContainer_").isEmpty());

    // Every control lies inside the artwork and below the strips that cover its top.
    const juce::Rectangle<int> artwork{EditorLayout::artworkWidth, EditorLayout::artworkHeight};
    for (const auto& placement : EditorLayout::pedalControls)
    {
        EXPECT_TRUE(artwork.contains(placement.bounds)) << placement.name;
        EXPECT_GE(placement.bounds.getY(), 2 * EditorLayout::settingsStrip.getBottom()) << placement.name;
    }
}

TEST(EditorLayout, WidthSetsTheInterfaceScaleAndTheAspectRatioStaysFixed)
{
    // The scale is the width over 530: 795 / 530 is 1.5 and 1060 / 530 is 2.
    EXPECT_FLOAT_EQ(EditorLayout::interfaceScaleFor(530), 1.0f);
    EXPECT_FLOAT_EQ(EditorLayout::interfaceScaleFor(795), 1.5f);
    EXPECT_FLOAT_EQ(EditorLayout::interfaceScaleFor(1060), 2.0f);
    EXPECT_FLOAT_EQ(EditorLayout::interfaceScaleFor(375), 375.0f / 530.0f);
    // The single-precision value of 530 / 650 (about 0.815385), widened to double so that the
    // comparison is exact.
    EXPECT_DOUBLE_EQ(static_cast<double>(EditorLayout::aspectRatio), 0.8153846263885498);
}

TEST(EditorLayout, OpeningSizeFollowsTheKeptScale)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    struct Case
    {
        int baseWidth;
        int baseHeight;
        float scale;
        juce::Point<int> size;
    };
    // Each side is the base times the scale, so 1.5 turns 530 x 650 into 795 x 975. Any scale
    // below 0.5, including NaN and negatives, gives the base size, while 0.5 itself halves it to
    // 265 x 325. Every expected side stays between 0 and 100000, so int max times 2 becomes 100000
    // and -530 becomes 0.
    const Case cases[] = {
        {530, 650, 1.0f, {530, 650}},
        {530, 650, 1.5f, {795, 975}},
        {530, 650, 750.0f / 530.0f, {750, 919}}, // single-precision products, truncated
        {375, 460, 2.0f, {750, 920}},
        // Below half size (e.g. 0.4 from a host's saved state) the default size itself.
        {530, 650, 0.4f, {530, 650}},
        {530, 650, 0.5f, {265, 325}},
        {530, 650, nan, {530, 650}},
        {530, 650, -3.0f, {530, 650}},
        // Whatever a settings file or a state holds, the size stays a size a window can have.
        {530, 650, huge, {100000, 100000}},
        {std::numeric_limits<int>::max(), 650, 2.0f, {100000, 1300}},
        {-530, 0, 1.0f, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorLayout::openingSize(c.baseWidth, c.baseHeight, c.scale), c.size)
            << c.baseWidth << " x " << c.baseHeight << " at " << c.scale;
}
