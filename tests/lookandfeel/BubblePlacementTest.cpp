#include "BubblePlacement.h"

#include "VelnorLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
using Bubble = juce::BubbleComponent;
namespace Placement = Velnor::BubblePlacement;

// The framework's bubble with a content of a fixed size.
class FixedBubble final : public juce::BubbleComponent
{
public:
    explicit FixedBubble(juce::Point<int> contentSize) : size(contentSize) {}

    void getContentSize(int& width, int& height) override
    {
        width = size.x;
        height = size.y;
    }
    void paintContent(juce::Graphics&, int, int) override {}

private:
    juce::Point<int> size;
};
} // namespace

// The bounds worked out for each side are where the framework's bubble goes, as a slider's value
// bubble asks for it, for targets of even and odd sizes.
TEST(BubblePlacement, BoundsAreWhereTheFrameworkPutsTheBubble)
{
    juce::Component parent;
    parent.setBounds(0, 0, 3000, 3000);
    for (const auto target : {juce::Rectangle<int>(500, 600, 30, 30), juce::Rectangle<int>(901, 700, 31, 17),
                              juce::Rectangle<int>(1400, 1200, 134, 138)})
        for (const auto content : {juce::Point<int>(168, 22), juce::Point<int>(77, 45)})
            for (const auto side : {Bubble::above, Bubble::below, Bubble::left, Bubble::right})
            {
                FixedBubble bubble(content);
                parent.addChildComponent(bubble);
                bubble.setAllowedPlacement(side);
                bubble.setPosition(target, Placement::distanceFromTarget, Placement::arrowLength);
                EXPECT_EQ(Placement::boundsFor(target, content, side), bubble.getBounds())
                    << target.toString() << " " << content.toString() << " side " << side;
                parent.removeChildComponent(&bubble);
            }
}

// A bubble that fits above or below keeps those; near an edge only the sides that keep it whole
// are offered; when nothing fits, the preferred ones stay.
TEST(BubblePlacement, OffersOnlyTheSidesThatKeepTheBubbleWhole)
{
    const juce::Rectangle<int> window{0, 0, 530, 650};
    const juce::Point<int> content{168, 22};
    constexpr int aboveOrBelow = Bubble::above | Bubble::below;
    const struct
    {
        const char* name;
        juce::Rectangle<int> target;
        juce::Rectangle<int> area;
        int expected;
    } cases[] = {
        {"in the middle", {250, 300, 30, 30}, window, aboveOrBelow},
        {"near the top", {250, 30, 30, 30}, window, Bubble::below},
        {"near the bottom", {250, 600, 30, 30}, window, Bubble::above},
        {"near the right edge, up top", {465, 30, 30, 30}, window, Bubble::left},
        {"near the left edge, up top", {10, 30, 30, 30}, window, Bubble::right},
        {"in a window too small for it", {10, 10, 30, 30}, {0, 0, 60, 60}, aboveOrBelow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::placementsInside(c.target, content, c.area, aboveOrBelow), c.expected) << c.name;
}

// The look asks for the bubble of a slider inside a window: the window's bounds, the slider's
// widest value text in the look's pop-up font.
TEST(BubblePlacement, LookOffersTheSideThatKeepsASlidersBubbleInItsWindow)
{
    Velnor::LookAndFeel lookAndFeel;
    juce::Component window;
    window.setBounds(0, 0, 530, 650);
    juce::Slider slider;
    slider.setRange(0.0, 1.0, 0.001);
    slider.textFromValueFunction = [](double value) {
        return "Dry =" + juce::String(100.0 - value * 100.0) + "%, Wet =" + juce::String(value * 100.0) + "%";
    };
    window.addAndMakeVisible(slider);
    constexpr int aboveOrBelow = Bubble::above | Bubble::below;

    slider.setBounds(250, 300, 30, 30);
    EXPECT_EQ(lookAndFeel.getSliderPopupPlacement(slider), aboveOrBelow);
    slider.setBounds(465, 30, 30, 30);
    EXPECT_EQ(lookAndFeel.getSliderPopupPlacement(slider), Bubble::left);
    // Scaled as the settings strip is: the same in the slider's own units.
    slider.setTransform(juce::AffineTransform::scale(2.0f));
    slider.setBounds(232, 15, 30, 30);
    EXPECT_EQ(lookAndFeel.getSliderPopupPlacement(slider), Bubble::left);
}
