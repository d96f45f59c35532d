#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace arttest;

constexpr int variants = 10;
// The band of the window that holds the name, and the row of position dots below it.
const juce::Rectangle<int> nameBand{40, 18, 274, 40};
const juce::Rectangle<int> dotRow{60, 62, 234, 12};

int brightPixels(const juce::Image& frame, juce::Rectangle<int> area)
{
    const juce::Image::BitmapData pixels(frame, juce::Image::BitmapData::readOnly);
    auto count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (luminance(pixels.getPixelColour(x, y)) > 0.6f)
                ++count;
    return count;
}

// Horizontal position of the brightest pixel in the dot row.
int litDotX(const juce::Image& frame)
{
    const juce::Image::BitmapData pixels(frame, juce::Image::BitmapData::readOnly);
    auto best = -1.0f;
    auto bestX = -1;
    for (int y = dotRow.getY(); y < dotRow.getBottom(); ++y)
        for (int x = dotRow.getX(); x < dotRow.getRight(); ++x)
            if (const auto l = luminance(pixels.getPixelColour(x, y)); l > best)
            {
                best = l;
                bestX = x;
            }
    return bestX;
}

TEST(SelectorArtwork, EveryFrameShowsANameOfItsOwn)
{
    const auto strip = decode("selector");
    for (int a = 0; a < variants; ++a)
    {
        SCOPED_TRACE(a);
        const auto frame = frameOf(strip, variants, a);
        EXPECT_GT(brightPixels(frame, nameBand), 600) << "no name in the window";
        for (int b = a + 1; b < variants; ++b)
            EXPECT_GT(countDifferingPixels(frame.getClippedImage(nameBand),
                                           frameOf(strip, variants, b).getClippedImage(nameBand), 60),
                      300)
                << "frames " << a << " and " << b << " look alike";
    }
}

TEST(SelectorArtwork, LitPositionDotMovesRightwardsFromTheFirstVariantToTheLast)
{
    const auto strip = decode("selector");
    auto previous = -1;
    for (int variant = 0; variant < variants; ++variant)
    {
        SCOPED_TRACE(variant);
        const auto x = litDotX(frameOf(strip, variants, variant));
        EXPECT_GT(x, previous + 8);
        previous = x;
    }
}
} // namespace
