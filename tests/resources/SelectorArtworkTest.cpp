#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
using namespace arttest;

constexpr int variants = 10;
// The band of the window that holds the name, and the row of position dots below it.
const juce::Rectangle<int> nameBand{40, 18, 274, 40};
const juce::Rectangle<int> dotRow{60, 62, 234, 12};
// The glass at either end of the name: the left end, and the right end with the drop-down mark.
const juce::Rectangle<int> leftEnd{12, 18, 30, 40};
const juce::Rectangle<int> rightEnd{306, 20, 34, 36};

// Pixels of the area lit above the glass (which stays below 0.15 with its glare).
std::vector<juce::Point<int>> litPixels(const juce::Image& frame, juce::Rectangle<int> area, float threshold)
{
    const juce::Image::BitmapData pixels(frame, juce::Image::BitmapData::readOnly);
    std::vector<juce::Point<int>> lit;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (luminance(pixels.getPixelColour(x, y)) > threshold)
                lit.push_back({x, y});
    return lit;
}

int brightPixels(const juce::Image& frame, juce::Rectangle<int> area)
{
    return static_cast<int>(litPixels(frame, area, 0.6f).size());
}

// How wide the lit pixels of one row spread.
int spreadOnRow(const std::vector<juce::Point<int>>& lit, int y)
{
    auto left = std::numeric_limits<int>::max();
    auto right = std::numeric_limits<int>::min();
    for (const auto& p : lit)
        if (p.y == y)
        {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    return right >= left ? right - left + 1 : 0;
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

// A click anywhere on the selector opens the list, so its window shows nothing that reads as a
// step button (the arrows at either end that it once had) and carries the drop-down mark: at the
// right end, one mark wider than tall whose top spreads wide and whose bottom comes to a point.
TEST(SelectorArtwork, ShowsADropDownMarkAndNoStepArrows)
{
    const auto strip = decode("selector");
    for (int variant = 0; variant < variants; ++variant)
    {
        SCOPED_TRACE(variant);
        const auto frame = frameOf(strip, variants, variant);
        EXPECT_TRUE(litPixels(frame, leftEnd, 0.15f).empty()) << "a mark left of the name";

        const auto mark = litPixels(frame, rightEnd, 0.3f);
        ASSERT_GT(mark.size(), 20u) << "no mark at the right end";
        juce::Rectangle<int> box(mark.front(), mark.front());
        for (const auto& p : mark)
            box = box.getUnion({p.x, p.y, 1, 1});
        EXPECT_GT(box.getWidth(), box.getHeight()) << box.toString();
        const auto top = spreadOnRow(mark, box.getY());
        const auto bottom = spreadOnRow(mark, box.getBottom() - 1);
        EXPECT_GT(top, box.getWidth() * 3 / 4) << "the mark's top does not spread across it";
        EXPECT_LT(bottom, box.getWidth() / 3) << "the mark does not point down";
        EXPECT_NEAR(box.getCentreX(), rightEnd.getCentreX(), 8) << box.toString();
    }
}
