#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace arttest;

// The header strip and the open settings strip cover the face's top 120 rows.
const juce::Rectangle<int> underTheStrips{0, 0, 1060, 120};

// The window's corner resizer is 18 x 18 window pixels at every size, drawn in black (at 30 %
// while the pointer is away): the face it covers grows as the window shrinks.
juce::Rectangle<int> underTheResizer(int windowWidth)
{
    const auto side = static_cast<int>(std::ceil(18.0 * 1060.0 / static_cast<double>(windowWidth)));
    return {1060 - side, 1300 - side, side, side};
}

// Polished metal (screws, the LED's bezel) is grey; the paint, the surface around the pedal
// and the printing all have a colour of their own. Where two colours blend along an edge (the
// printing's rim, the pedal's outline) a thin line of grey appears too, so metal is grey with
// all its neighbours grey.
bool isGrey(juce::Colour c)
{
    const auto r = c.getFloatRed();
    const auto g = c.getFloatGreen();
    const auto b = c.getFloatBlue();
    return c.getAlpha() > 200 && std::max({r, g, b}) - std::min({r, g, b}) < 0.09f;
}

bool isBareMetal(const juce::Image::BitmapData& pixels, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const auto px = std::clamp(x + dx, 0, pixels.width - 1);
            const auto py = std::clamp(y + dy, 0, pixels.height - 1);
            if (!isGrey(pixels.getPixelColour(px, py)))
                return false;
        }
    return true;
}

struct Cluster
{
    int count = 0;
    juce::Rectangle<int> bounds;
    juce::Point<float> centre;
};

// Bare metal on the pedal inside the area, leaving out the `skip` rectangle.
Cluster bareMetalIn(const juce::Image& face, juce::Rectangle<int> area, juce::Rectangle<int> skip = {})
{
    const juce::Image::BitmapData pixels(face, juce::Image::BitmapData::readOnly);
    Cluster cluster;
    juce::Point<float> sum;
    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        const auto pedal = pedalOnRow(pixels, y).getIntersectionWith(area.getHorizontalRange());
        for (int x = pedal.getStart(); x < pedal.getEnd(); ++x)
            if (!skip.contains(x, y) && isBareMetal(pixels, x, y))
            {
                const juce::Rectangle<int> pixel{x, y, 1, 1};
                cluster.bounds = cluster.count == 0 ? pixel : cluster.bounds.getUnion(pixel);
                sum += {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                ++cluster.count;
            }
    }
    if (cluster.count > 0)
        cluster.centre = sum / static_cast<float>(cluster.count);
    return cluster;
}

struct Brightness
{
    float darkest = 1.0f;
    float mean = 0.0f;
};

Brightness brightnessIn(const juce::Image& face, juce::Rectangle<int> area)
{
    const juce::Image::BitmapData pixels(face, juce::Image::BitmapData::readOnly);
    Brightness brightness;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto l = luminance(pixels.getPixelColour(x, y));
            brightness.darkest = std::min(brightness.darkest, l);
            brightness.mean += l;
        }
    brightness.mean /= static_cast<float>(area.getWidth() * area.getHeight());
    return brightness;
}

// Nothing to read and no hardware may hide under the strips, and no printing under the resizer.
TEST(FaceArtwork, NothingPrintedOrFittedUnderTheStripsOrTheCornerResizer)
{
    const auto face = decode("background");
    EXPECT_EQ(countPrinting(face, underTheStrips), 0);
    EXPECT_EQ(bareMetalIn(face, underTheStrips).count, 0);
    EXPECT_EQ(countPrinting(face, underTheResizer(375)), 0);
}

// The resizer's black dots must stand out from what lies under them at every window size, also
// at 30 % black: the face there is a light surface, not the pedal or the depth of its shadow.
TEST(FaceArtwork, CornerUnderTheResizerIsLightAtEveryWindowSize)
{
    const auto face = decode("background");
    for (const auto width : {375, 530, 795, 1060})
    {
        SCOPED_TRACE(width);
        EXPECT_GT(brightnessIn(face, underTheResizer(width)).darkest, 0.55f);
    }
}

// Four screws, one in each corner, placed as a rectangle centred on the face, below the strips
// and apart from the printing.
TEST(FaceArtwork, FourScrewsSitSymmetricallyClearOfTheStripsAndThePrinting)
{
    const auto face = decode("background");
    const auto ledBezel = ledBounds.expanded(14);
    const Cluster topLeft = bareMetalIn(face, {0, 0, 530, 650}, ledBezel);
    const Cluster topRight = bareMetalIn(face, {530, 0, 530, 650});
    const Cluster bottomLeft = bareMetalIn(face, {0, 650, 530, 650});
    const Cluster bottomRight = bareMetalIn(face, {530, 650, 530, 650});

    for (const auto* screw : {&topLeft, &topRight, &bottomLeft, &bottomRight})
    {
        SCOPED_TRACE(screw->centre.toString());
        // A head 20 to 40 pixels across, and nothing else of bare metal in its quarter.
        EXPECT_GT(screw->count, 100);
        EXPECT_GE(screw->bounds.getWidth(), 20);
        EXPECT_LE(screw->bounds.getWidth(), 40);
        EXPECT_LE(screw->bounds.getHeight(), 40);
        EXPECT_EQ(countPrinting(face, screw->bounds.expanded(16)), 0);
        EXPECT_FALSE(screw->bounds.expanded(4).intersects(underTheStrips));
    }
    EXPECT_NEAR(topLeft.centre.x + topRight.centre.x, 1060.0f, 2.0f);
    EXPECT_NEAR(bottomLeft.centre.x + bottomRight.centre.x, 1060.0f, 2.0f);
    EXPECT_NEAR(topLeft.centre.x, bottomLeft.centre.x, 2.0f);
    EXPECT_NEAR(topLeft.centre.y, topRight.centre.y, 2.0f);
    EXPECT_NEAR(bottomLeft.centre.y, bottomRight.centre.y, 2.0f);
}

TEST(FaceArtwork, EachKnobIsLabelledAboveItsPlace)
{
    const auto face = decode("background");
    for (const auto& knob : {sustainKnobBounds, toneKnobBounds, levelKnobBounds})
    {
        SCOPED_TRACE(knob.getX());
        const juce::Rectangle<int> label{knob.getCentreX() - 80, 232, 160, 40};
        EXPECT_GT(countPrinting(face, label), 250);
        // Centred over the knob: about as much ink left of its centre as right of it.
        const auto left = countPrinting(face, label.withWidth(80));
        const auto right = countPrinting(face, label.withTrimmedLeft(80));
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

// The first pixel of blue paint met walking from `from` in steps of `step`.
juce::Point<int> firstPaintFrom(const juce::Image& face, juce::Point<int> from, juce::Point<int> step)
{
    for (auto p = from; face.getBounds().contains(p); p += step)
        if (isBluePaint(face.getPixelAt(p.x, p.y)))
            return p;
    ADD_FAILURE() << "no paint from " << from.toString().toStdString();
    return from;
}

// The same light on the surface the pedal stands on: the pedal's shadow falls on the surface
// just right of it and below it, not on the margin just left of it.
TEST(FaceArtwork, PedalCastsItsShadowTowardsTheLowerRight)
{
    const auto face = decode("background");
    const auto left = firstPaintFrom(face, {0, 650}, {1, 0});
    const auto right = firstPaintFrom(face, {1059, 650}, {-1, 0});
    const auto bottom = firstPaintFrom(face, {530, 1299}, {0, -1});
    const auto leftMargin = brightnessIn(face, {left.x - 16, 600, 14, 100}).mean;
    const auto rightMargin = brightnessIn(face, {right.x + 2, 600, 14, 100}).mean;
    const auto bottomMargin = brightnessIn(face, {480, bottom.y + 2, 100, 14}).mean;
    EXPECT_GT(leftMargin, 0.6f);
    EXPECT_GT(leftMargin, rightMargin + 0.04f);
    EXPECT_GT(leftMargin, bottomMargin + 0.04f);
}
} // namespace
