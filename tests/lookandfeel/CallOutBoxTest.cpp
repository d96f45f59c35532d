#include "VelnorLookAndFeel.h"

#include "PixelChecks.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A call-out box inside a plain parent, pointing at a spot near the parent's top.
struct CallOutFixture
{
    explicit CallOutFixture(Velnor::LookAndFeel& lookAndFeel)
    {
        parent.setLookAndFeel(&lookAndFeel);
        parent.setBounds(0, 0, 320, 220);
        content.setSize(140, 70);
        box = std::make_unique<juce::CallOutBox>(content, juce::Rectangle<int>{150, 10, 20, 20}, &parent);
    }
    ~CallOutFixture()
    {
        box.reset();
        parent.setLookAndFeel(nullptr);
    }

    juce::Component parent;
    juce::Component content;
    std::unique_ptr<juce::CallOutBox> box;
};
} // namespace

// The call-out box: a hard, opaque black shadow blurred once into the picture the box keeps,
// the body in the menu black, a thin black outline. A repaint with the kept picture draws it
// as it is, without blurring the shadow again.
TEST(VelnorCallOutBox, HardShadowIsDrawnOnceAndKept)
{
    Velnor::LookAndFeel lookAndFeel;
    CallOutFixture fixture(lookAndFeel);
    auto& box = *fixture.box;
    ASSERT_GT(box.getWidth(), 60);
    ASSERT_GT(box.getHeight(), 60);

    juce::Path outline;
    const auto body = box.getLocalBounds().reduced(20).toFloat();
    outline.addRoundedRectangle(body, 4.0f);

    juce::Image kept;
    juce::Image first(juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
    {
        juce::Graphics g(first);
        lookAndFeel.drawCallOutBoxBackground(box, g, outline, kept);
    }
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(kept.getBounds(), box.getLocalBounds());

    const auto centre = body.getCentre().roundToInt();
    // Opaque shadow: full black under the body.
    EXPECT_EQ(kept.getPixelAt(centre.x, centre.y), juce::Colour{0xff000000});
    // Offset two pixels down: more shadow below the body than above it.
    const auto below = kept.getPixelAt(centre.x, juce::roundToInt(body.getBottom()) + 3).getAlpha();
    const auto above = kept.getPixelAt(centre.x, juce::roundToInt(body.getY()) - 4).getAlpha();
    EXPECT_GT(below, above);
    EXPECT_GT(above, 0);
    EXPECT_EQ(kept.getPixelAt(1, 1).getAlpha(), 0);

    EXPECT_EQ(first.getPixelAt(centre.x, centre.y), juce::Colour{0xff171717});
    EXPECT_TRUE(tsbtest::nearlySameColour(first.getPixelAt(centre.x, juce::roundToInt(body.getY())),
                                          juce::Colour{0xff000000}, 24))
        << "black outline on the body's edge";

    // Mark the kept picture: the next paint shows the mark, so the picture was reused as is.
    const auto* const pixels = kept.getPixelData();
    kept.setPixelAt(1, 1, juce::Colour{0xffff0000});
    juce::Image second(juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
    {
        juce::Graphics g(second);
        lookAndFeel.drawCallOutBoxBackground(box, g, outline, kept);
    }
    EXPECT_EQ(kept.getPixelData(), pixels);
    EXPECT_EQ(second.getPixelAt(1, 1), juce::Colour{0xffff0000});
    EXPECT_EQ(second.getPixelAt(centre.x, centre.y), juce::Colour{0xff171717});
}

// The box's own painting goes through the look-and-feel: the picture of a call-out as the
// product shows it, body in the menu black.
TEST(VelnorCallOutBox, BoxPaintsThroughTheLookAndFeel)
{
    Velnor::LookAndFeel lookAndFeel;
    CallOutFixture fixture(lookAndFeel);
    juce::Image picture(juce::Image::ARGB, fixture.parent.getWidth(), fixture.parent.getHeight(), true);
    {
        juce::Graphics g(picture);
        g.fillAll(juce::Colour{0xff5a5a5a});
        fixture.parent.paintEntireComponent(g, true);
    }
    tsbtest::saveArtefact(picture, "lookandfeel-calloutbox");

    const auto contentCentre =
        fixture.parent.getLocalArea(&fixture.content, fixture.content.getLocalBounds()).getCentre();
    EXPECT_EQ(picture.getPixelAt(contentCentre.x, contentCentre.y), juce::Colour{0xff171717});
}
