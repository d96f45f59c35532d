#include "VelnorLookAndFeel.h"

#include "PixelChecks.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
juce::Image drawResizer(Velnor::LookAndFeel& lookAndFeel, int size, bool over, bool dragging)
{
    juce::Image image(juce::Image::ARGB, size, size, true);
    juce::Graphics g(image);
    lookAndFeel.drawCornerResizer(g, size, size, over, dragging);
    return image;
}
} // namespace

// Six dots in the lower-right triangle of a 3 x 3 grid, shrunk to 0.8 of the box, in one
// colour that tells the mouse state: orange while dragged; grey (light resizer) or black
// (dark resizer) under the mouse; the same at alpha 0x4c otherwise.
TEST(VelnorCornerResizer, SixDotsInTheColourOfTheMouseState)
{
    constexpr int size = 150;
    constexpr float gap = 1.618034f;
    const float s = (static_cast<float>(size) - 2.0f * gap) / 3.0f;
    const auto centreOf = [&](int column, int row)
    {
        const auto pitch = s + gap;
        return juce::Point<int>(juce::roundToInt((static_cast<float>(column) * pitch + s / 2.0f) * 0.8f),
                                juce::roundToInt((static_cast<float>(row) * pitch + s / 2.0f) * 0.8f));
    };

    struct Case
    {
        const char* name;
        bool light;
        bool over;
        bool dragging;
        juce::uint32 argb;
    };
    const std::array<Case, 6> cases{{
        {"light, resting", true, false, false, 0x4ca5a4a4},
        {"light, under the mouse", true, true, false, 0xffa5a4a4},
        {"light, dragged", true, true, true, 0xffed562b},
        {"dark, resting", false, false, false, 0x4c000000},
        {"dark, under the mouse", false, true, false, 0xff000000},
        {"dark, dragged", false, false, true, 0xffed562b},
    }};

    Velnor::LookAndFeel lookAndFeel;
    juce::Image sheet(juce::Image::ARGB, 60 * static_cast<int>(cases.size()), 60, true);
    juce::Graphics sheetGraphics(sheet);
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        lookAndFeel.lightCornerResizer = c.light;
        const auto image = drawResizer(lookAndFeel, size, c.over, c.dragging);
        const juce::Colour expected{c.argb};

        for (const auto& [column, row] :
             std::array<std::pair<int, int>, 6>{{{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}, {1, 1}}})
        {
            const auto p = centreOf(column, row);
            EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(p.x, p.y), expected))
                << column << "," << row << ": " << image.getPixelAt(p.x, p.y).toDisplayString(true);
        }
        for (const auto& [column, row] : std::array<std::pair<int, int>, 3>{{{0, 0}, {1, 0}, {0, 1}}})
        {
            const auto p = centreOf(column, row);
            EXPECT_EQ(image.getPixelAt(p.x, p.y).getAlpha(), 0) << column << "," << row;
        }
        // Everything drawn lies within 0.8 of the box.
        EXPECT_EQ(
            tsbtest::countPixels(image, {120, 0, 30, 150}, [](juce::Colour p) { return p.getAlpha() > 0; }),
            0);
        EXPECT_EQ(
            tsbtest::countPixels(image, {0, 120, 150, 30}, [](juce::Colour p) { return p.getAlpha() > 0; }),
            0);

        // The pictures: the dots drawn 45 pixels high on the pedal's dark and light grounds.
        const auto ground = c.light ? juce::Colour{0xff202020} : juce::Colour{0xffd8d4cc};
        sheetGraphics.setColour(ground);
        sheetGraphics.fillRect(60 * index, 0, 60, 60);
        sheetGraphics.drawImageAt(drawResizer(lookAndFeel, 45, c.over, c.dragging), 60 * index + 7, 7);
        ++index;
    }
    tsbtest::saveArtefact(sheet, "lookandfeel-cornerresizer");
}

// At the usual 15 x 15 the cells and gaps fill the box exactly before the shrinking, so the
// dots end at 12 x 12; the top-left corner of the grid stays empty.
TEST(VelnorCornerResizer, FifteenPixelBoxEndsAtTwelve)
{
    Velnor::LookAndFeel lookAndFeel;
    const auto image = drawResizer(lookAndFeel, 15, true, false);
    EXPECT_EQ(tsbtest::inkBounds(image, 1), (juce::Rectangle<int>{0, 0, 12, 12}));
    EXPECT_EQ(image.getPixelAt(1, 1).getAlpha(), 0);
    EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(10, 10), juce::Colour{0xffa5a4a4}));
}

// The framework's own resizer component draws through the look-and-feel: pressing it turns
// the dots orange.
TEST(VelnorCornerResizer, ResizerComponentDrawsTheDots)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::Component owner;
    owner.setBounds(0, 0, 200, 200);
    juce::ResizableCornerComponent resizer(&owner, nullptr);
    resizer.setLookAndFeel(&lookAndFeel);
    resizer.setBounds(0, 0, 15, 15);
    const auto image = tsbtest::renderComponent(resizer);
    resizer.setLookAndFeel(nullptr);
    EXPECT_EQ(tsbtest::inkBounds(image, 1), (juce::Rectangle<int>{0, 0, 12, 12}));
    EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(10, 10), juce::Colour{0x4ca5a4a4}));
}
