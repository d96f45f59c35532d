#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace arttest;

// The header strip and the open settings strip cover the face's top 120 pixels, and the
// window's corner resizer its bottom-right 36 x 36: nothing printed may hide there.
TEST(FaceArtwork, NoPrintingUnderTheHeaderOrTheCornerResizer)
{
    const auto face = decode("background");
    EXPECT_EQ(countCreamInk(face, {0, 0, 1060, 120}), 0);
    EXPECT_EQ(countCreamInk(face, {1024, 1264, 36, 36}), 0);
}

TEST(FaceArtwork, EachKnobIsLabelledAboveItsPlace)
{
    const auto face = decode("background");
    for (const auto& knob : {sustainKnobBounds, toneKnobBounds, levelKnobBounds})
    {
        SCOPED_TRACE(knob.getX());
        const juce::Rectangle<int> label{knob.getCentreX() - 80, 232, 160, 40};
        EXPECT_GT(countCreamInk(face, label), 250);
        // Centred over the knob: about as much ink left of its centre as right of it.
        const auto left = countCreamInk(face, label.withWidth(80));
        const auto right = countCreamInk(face, label.withTrimmedLeft(80));
        EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(right), 1.0f, 0.25f);
    }
}

// Light from the top left: the bare paint is brighter there than towards the bottom right.
TEST(FaceArtwork, EnclosureIsLitFromTheTopLeft)
{
    const auto face = decode("background");
    auto paint = [](juce::Colour c) { return luminance(c); };
    const auto topLeft = meanInCircle(face, {100.0f, 300.0f}, 30.0f, paint);
    const auto bottomRight = meanInCircle(face, {960.0f, 1000.0f}, 30.0f, paint);
    EXPECT_GT(topLeft, bottomRight + 0.03f);
}
} // namespace
