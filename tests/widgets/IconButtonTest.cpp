/*
 * Checks the look of each icon button by drawing it and sampling pixels. Each test builds a button
 * from the `icons` table and gives it the fixture's look-and-feel and size through `prepare`. It
 * then sets a toggle and mouse state with `render` and reads pixels at points of the picture's own
 * design through `pixelAt`, which copies the centred fit the framework uses for `ImageFitted`
 * buttons. Colours are compared with small tolerances in `expectColour`, and side-by-side pictures
 * are saved as artefacts.
 */
#include "ButtonCopy.h"
#include "ButtonGear.h"
#include "ButtonHamburger.h"
#include "ButtonLogo.h"
#include "ButtonNext.h"
#include "ButtonPrev.h"
#include "IconSvg.h"
#include "VelnorLookAndFeel.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The resting colour; white is the colour under the pointer.
const juce::Colour grey{0xffa5a4a4};
const juce::Colour white{0xffffffff};
// The pressed colour is the resting grey at 0.4 opacity, an alpha of about 102 out of 255.
const juce::Colour pressedGrey = grey.withAlpha(0.4f);

using ButtonFactory = std::unique_ptr<juce::DrawableButton> (*)();

// Each instantiation is a plain function that matches `ButtonFactory`, so the table of cases can
// be a constant array of function pointers.
template <typename Button>
std::unique_ptr<juce::DrawableButton> makeButton()
{
    return std::make_unique<Button>();
}

struct IconCase
{
    ButtonFactory make;
    const char* name;
    int width, height;                 // the button, about four or two times the picture
    // `pixelAt` uses this as the source rectangle of its fit, so a design point only lands on the
    // intended pixel if this matches the picture's own bounds.
    juce::Rectangle<float> designArea; // what the framework fits into the button
};

// Tests pick rows by index, so the order must stay as it is: 0 Next, 1 Prev, 2 Copy, 3 Gear, 4
// Hamburger, 5 Logo. The three arrows share one design area.
const IconCase icons[] = {
    {makeButton<Velnor::Button::Next>, "Next", 54, 62, {0.971f, 0.0f, 10.058f, 14.0f}},
    {makeButton<Velnor::Button::Prev>, "Prev", 54, 62, {0.971f, 0.0f, 10.058f, 14.0f}},
    {makeButton<Velnor::Button::Copy>, "Copy", 54, 62, {0.971f, 0.0f, 10.058f, 14.0f}},
    {makeButton<Velnor::Button::Gear>, "Gear", 66, 66, {0.0f, 0.0f, 30.0f, 30.0f}},
    {makeButton<Velnor::Button::Hamburger>, "Hamburger", 46, 46, {0.005f, 0.0f, 19.99f, 20.0f}},
    {makeButton<Velnor::Button::Logo>, "Logo", 66, 66, {0.0f, 0.0f, 30.0f, 30.0f}},
};

struct Shown
{
    bool on;
    juce::Button::ButtonState state;
    const char* label;
};
// The first three entries are off and the last three are on, in the same mouse-state order, so
// entries i and i + 3 differ only in toggle state. `EveryStateDraws` relies on that pairing.
const Shown states[] = {
    {false, juce::Button::buttonNormal, "normal"}, {false, juce::Button::buttonOver, "over"},
    {false, juce::Button::buttonDown, "down"},     {true, juce::Button::buttonNormal, "normal on"},
    {true, juce::Button::buttonOver, "over on"},   {true, juce::Button::buttonDown, "down on"},
};

juce::Image render(juce::DrawableButton& button, bool on, juce::Button::ButtonState state)
{
    // The toggle changes without notification, so no listener reacts while the test moves between
    // states.
    button.setToggleState(on, juce::dontSendNotification);
    button.setState(state);
    return tsbtest::renderComponent(button);
}

// The pixel of a point of the picture's design: the framework fits the picture's bounds,
// centred, into the button's image area.
juce::Colour pixelAt(const juce::Image& image, const juce::DrawableButton& button,
                     juce::Rectangle<float> design, juce::Point<float> point)
{
    // The centred placement scales the design rectangle uniformly so that it fits the button's
    // image bounds, and centres it on the axis that has room left over.
    const auto fit = juce::RectanglePlacement(juce::RectanglePlacement::centred)
                         .getTransformToFit(design, button.getImageBounds());
    // `toInt` truncates toward zero, so a design point maps to the pixel that contains it.
    const auto pixel = point.transformedBy(fit).toInt();
    return image.getPixelAt(pixel.x, pixel.y);
}

// This compares exactly, with no tolerance, and stops at the first difference. It reads `b` over
// `a`'s size, so both must come from the same button.
bool sameImage(const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

// Any nonzero alpha counts, including faint anti-aliased edges.
int inkedPixels(const juce::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
    return count;
}

// A fully transparent expected colour is checked on alpha alone, because its colour channels carry
// no meaning.
void expectColour(juce::Colour actual, juce::Colour expected, const char* what)
{
    EXPECT_NEAR(actual.getAlpha(), expected.getAlpha(), 2) << what;
    if (expected.getAlpha() > 0)
    {
        EXPECT_NEAR(actual.getRed(), expected.getRed(), 3) << what;
        EXPECT_NEAR(actual.getGreen(), expected.getGreen(), 3) << what;
        EXPECT_NEAR(actual.getBlue(), expected.getBlue(), 3) << what;
    }
}

// The buttons are drawn with the product's look-and-feel, which leaves the toggled-on
// background transparent. The buttons of a test go before the fixture's look-and-feel.
class IconButton : public testing::Test
{
protected:
    // Every test calls this before its first render, so each drawing uses the product's
    // look-and-feel at the size from the table.
    void prepare(juce::DrawableButton& button, int width, int height)
    {
        button.setLookAndFeel(&lookAndFeel);
        button.setBounds(0, 0, width, height);
    }

    Velnor::LookAndFeel lookAndFeel;
};
} // namespace

// A null result means the text did not parse. The `ASSERT` stops the loop before that null is
// dereferenced, and empty bounds mean the picture would draw nothing.
TEST_F(IconButton, EveryPictureParses)
{
    using namespace Velnor::Button::Svg;
    const char* const texts[] = {
        nextNormal, nextOver, nextDown,        nextDownWide,  prevNormal,    prevOver,   prevDown, gearNormal,
        gearOver,   gearDown, hamburgerNormal, hamburgerOver, hamburgerDown, logoNormal, logoOver, logoDown};
    for (const auto* text : texts)
    {
        const auto drawable = parse(text);
        ASSERT_NE(drawable, nullptr) << text;
        EXPECT_FALSE(drawable->getDrawableBounds().isEmpty()) << text;
    }
}

// Every state shows a picture; all but the copy arrow look the same toggled on and off; a
// disabled button is its normal picture dimmed.
TEST_F(IconButton, EveryStateDraws)
{
    for (const auto& icon : icons)
    {
        SCOPED_TRACE(icon.name);
        auto button = icon.make();
        prepare(*button, icon.width, icon.height);
        // `pixelAt` reproduces the placement of this style, so the sampled points are only valid
        // for fitted buttons.
        EXPECT_EQ(button->getStyle(), juce::DrawableButton::ImageFitted);
        EXPECT_TRUE(button->getName().isEmpty());

        std::vector<juce::Image> pictures;
        for (const auto& shown : states)
        {
            pictures.push_back(render(*button, shown.on, shown.state));
            // More than 50 inked pixels shows that a picture was drawn, not just a stray edge.
            EXPECT_GT(inkedPixels(pictures.back()), 50) << shown.label;
        }
        // Each off state is compared with the matching on state. Only Copy must differ, because
        // its arrow turns with the toggle.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(
                sameImage(pictures[static_cast<std::size_t>(i)], pictures[static_cast<std::size_t>(i + 3)]),
                juce::String(icon.name) != "Copy")
                << states[i].label;

        // This is rendered again, after the state loop, so the comparison uses the plain normal
        // picture while the button is still enabled.
        const auto normal = render(*button, false, juce::Button::buttonNormal);
        button->setEnabled(false);
        const auto disabled = render(*button, false, juce::Button::buttonNormal);
        pictures.push_back(disabled);
        // Dimming must scale every pixel's alpha by 0.4, within 2. For example, an opaque 255
        // pixel must become about 102, and a transparent pixel must stay transparent.
        for (int y = 0; y < normal.getHeight(); ++y)
            for (int x = 0; x < normal.getWidth(); ++x)
                ASSERT_NEAR(disabled.getPixelAt(x, y).getAlpha(), normal.getPixelAt(x, y).getAlpha() * 0.4, 2)
                    << x << "," << y;

        // The artefact holds the six states followed by the disabled picture.
        tsbtest::saveArtefact(widgettest::sideBySide(pictures), juce::String("Button") + icon.name);
    }
}

// The arrows: a point near the top on the left lies inside a right-pointing triangle only, the
// mirrored point inside a left-pointing one only.
TEST_F(IconButton, ArrowsPointTheirWayAndCopyTurnsWithItsToggle)
{
    // The arrows' design runs from 0.971 to 11.029 across, centred on x = 6, so these two points
    // mirror each other.
    const juce::Point<float> leftTop{3.0f, 2.5f};
    const juce::Point<float> rightTop{9.0f, 2.5f};
    struct Case
    {
        int iconIndex;
        bool on;
        juce::Button::ButtonState state;
        bool pointsRight;
        juce::Colour colour;
    };
    // Copy points right while off and left while on, in every mouse state; Next and Prev keep
    // their direction whatever the toggle.
    const Case cases[] = {
        {0, false, juce::Button::buttonNormal, true, grey},
        {0, false, juce::Button::buttonOver, true, white},
        {0, false, juce::Button::buttonDown, true, pressedGrey},
        {0, true, juce::Button::buttonNormal, true, grey},
        {1, false, juce::Button::buttonNormal, false, grey},
        {1, true, juce::Button::buttonOver, false, white},
        {1, false, juce::Button::buttonDown, false, pressedGrey},
        {2, false, juce::Button::buttonNormal, true, grey},
        {2, false, juce::Button::buttonOver, true, white},
        {2, false, juce::Button::buttonDown, true, pressedGrey},
        {2, true, juce::Button::buttonNormal, false, grey},
        {2, true, juce::Button::buttonOver, false, white},
        {2, true, juce::Button::buttonDown, false, pressedGrey},
    };
    for (const auto& c : cases)
    {
        const auto& icon = icons[c.iconIndex];
        SCOPED_TRACE(testing::Message() << icon.name << " on " << c.on << " state " << c.state);
        auto button = icon.make();
        prepare(*button, icon.width, icon.height);
        const auto image = render(*button, c.on, c.state);
        const auto inside = c.pointsRight ? leftTop : rightTop;
        const auto outside = c.pointsRight ? rightTop : leftTop;
        expectColour(pixelAt(image, *button, icon.designArea, inside), c.colour, "inside");
        // The point on the other side must be fully transparent, which shows the triangle points
        // only one way.
        EXPECT_EQ(pixelAt(image, *button, icon.designArea, outside).getAlpha(), 0) << "outside";
    }
}

TEST_F(IconButton, GearTurnsHalfAToothUnderThePointer)
{
    const auto& icon = icons[3];
    auto button = icon.make();
    prepare(*button, icon.width, icon.height);
    // Both tooth points lie 10 units from the gear's centre at (15, 15): one straight up, the
    // other turned clockwise by 0.3927 rad (22.5°). That puts the turned point at about (18.83,
    // 5.76).
    const juce::Point<float> toothUp{15.0f, 5.0f};
    const juce::Point<float> toothTurned{15.0f + 10.0f * std::sin(0.3927f),
                                         15.0f - 10.0f * std::cos(0.3927f)};
    // The body point is solid ring just inside the teeth; the centre point is the hole.
    const juce::Point<float> body{15.0f, 9.0f};
    const juce::Point<float> hole{15.0f, 15.0f};

    const auto normal = render(*button, false, juce::Button::buttonNormal);
    expectColour(pixelAt(normal, *button, icon.designArea, toothUp), grey, "tooth up");
    EXPECT_EQ(pixelAt(normal, *button, icon.designArea, toothTurned).getAlpha(), 0);
    expectColour(pixelAt(normal, *button, icon.designArea, body), grey, "body");
    EXPECT_EQ(pixelAt(normal, *button, icon.designArea, hole).getAlpha(), 0);

    // Under the pointer, the upright position is empty and the turned tooth shows in white.
    const auto over = render(*button, false, juce::Button::buttonOver);
    EXPECT_EQ(pixelAt(over, *button, icon.designArea, toothUp).getAlpha(), 0);
    expectColour(pixelAt(over, *button, icon.designArea, toothTurned), white, "turned tooth");
    EXPECT_EQ(pixelAt(over, *button, icon.designArea, hole).getAlpha(), 0);

    const auto down = render(*button, false, juce::Button::buttonDown);
    // While pressed, the upright tooth is drawn again, in pressed grey.
    expectColour(pixelAt(down, *button, icon.designArea, toothUp), pressedGrey, "pressed tooth");
}

TEST_F(IconButton, HamburgerBars)
{
    const auto& icon = icons[4];
    auto button = icon.make();
    prepare(*button, icon.width, icon.height);
    const auto image = render(*button, false, juce::Button::buttonNormal);
    // The three bars run across the 20-unit-high design; the gaps sit between them, at about 5.9
    // and 14.2.
    for (const float y : {1.7f, 10.0f, 18.3f})
        expectColour(pixelAt(image, *button, icon.designArea, {10.0f, y}), grey, "bar");
    for (const float y : {5.9f, 14.2f})
        EXPECT_EQ(pixelAt(image, *button, icon.designArea, {10.0f, y}).getAlpha(), 0) << "gap at " << y;
    expectColour(
        pixelAt(render(*button, false, juce::Button::buttonOver), *button, icon.designArea, {10.0f, 1.7f}),
        white, "over");
}

// The mark: outlined at rest, filled in reds and drawn larger under the pointer, filled in greys
// while pressed.
TEST_F(IconButton, LogoOutlineAndFills)
{
    const auto& icon = icons[5];
    auto button = icon.make();
    prepare(*button, icon.width, icon.height);
    const juce::Point<float> barInside{9.3f, 15.0f};
    const juce::Point<float> barEdge{8.2f, 15.0f};
    // This point is empty at rest and while pressed, but covered under the pointer, so it tells
    // the enlarged picture from the others.
    const juce::Point<float> outsideNormalInsideOver{6.0f, 2.4f}; // beyond the resting mark's top-left corner

    const auto normal = render(*button, false, juce::Button::buttonNormal);
    // At rest only the edge of the bar is drawn; its interior stays transparent.
    EXPECT_EQ(pixelAt(normal, *button, icon.designArea, barInside).getAlpha(), 0) << "outline only";
    EXPECT_GT(pixelAt(normal, *button, icon.designArea, barEdge).getAlpha(), 100) << "outline";
    EXPECT_EQ(pixelAt(normal, *button, icon.designArea, outsideNormalInsideOver).getAlpha(), 0);

    const auto over = render(*button, false, juce::Button::buttonOver);
    expectColour(pixelAt(over, *button, icon.designArea, barInside), juce::Colour(168, 38, 35), "red facet");
    expectColour(pixelAt(over, *button, icon.designArea, {23.0f, 4.0f}), juce::Colour(240, 85, 43),
                 "light facet");
    EXPECT_GT(pixelAt(over, *button, icon.designArea, outsideNormalInsideOver).getAlpha(), 100) << "larger";

    const auto down = render(*button, false, juce::Button::buttonDown);
    // The pressed fills are greys at the same sample points where the pointer shows reds.
    expectColour(pixelAt(down, *button, icon.designArea, barInside), juce::Colour(102, 102, 102),
                 "grey facet");
    expectColour(pixelAt(down, *button, icon.designArea, {23.0f, 4.0f}), juce::Colour(204, 204, 204),
                 "light grey facet");
    EXPECT_EQ(pixelAt(down, *button, icon.designArea, outsideNormalInsideOver).getAlpha(), 0);
}
