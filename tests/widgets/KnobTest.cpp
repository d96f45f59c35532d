#include "Knob.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const juce::Colour grey{0xffa5a4a4};
constexpr float renderScale = 2.0f;
using widgettest::leftButton;

// A point of the knob's drawing, in the picture's pixels: at a distance from the centre and an
// angle clockwise from twelve o'clock, on a 60 x 60 knob (radius 24, dots at 28).
juce::Colour pixelAt(const juce::Image& image, float distance, float angle)
{
    const auto x = 30.0f + distance * std::sin(angle);
    const auto y = 30.0f - distance * std::cos(angle);
    return image.getPixelAt(juce::roundToInt(x * renderScale), juce::roundToInt(y * renderScale));
}

float dotAngle(int i)
{
    return static_cast<float>(i) * 0.5235988f - 2.3561945f;
}

juce::Image render(Velnor::Knob& knob)
{
    return tsbtest::renderComponent(knob, renderScale);
}
} // namespace

TEST(Knob, IsASmallRotaryWithoutTextBox)
{
    Velnor::Knob knob;
    EXPECT_EQ(knob.getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    EXPECT_EQ(knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ(knob.getRange(), juce::Range<double>(0.0, 1.0));
    EXPECT_EQ(knob.getInterval(), static_cast<double>(0.001f));
    EXPECT_NE(dynamic_cast<Velnor::Knob::LookAndFeel*>(&knob.getLookAndFeel()), nullptr);
}

// The dots brighten with the value and the pointer sweeps from the start to the end angle.
TEST(Knob, DotsAndPointerFollowTheValue)
{
    Velnor::Knob knob;
    knob.setBounds(0, 0, 60, 60);
    const auto params = knob.getRotaryParameters();

    struct Case
    {
        double value;
        bool reversed;
        float dotAlpha;
        float pointerAngle;
    };
    const Case cases[] = {
        {0.0, false, 0.333f, params.startAngleRadians},
        {1.0, false, 1.0f, params.endAngleRadians},
        {0.5, false, 0.6665f, (params.startAngleRadians + params.endAngleRadians) * 0.5f},
        {0.0, true, 1.0f, params.startAngleRadians},
        {1.0, true, 0.333f, params.endAngleRadians},
    };
    std::vector<juce::Image> pictures;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " reversed " << c.reversed);
        knob.setReversed(c.reversed);
        knob.setValue(c.value, juce::dontSendNotification);
        const auto image = render(knob);
        pictures.push_back(image);

        for (int i = 0; i < 10; ++i)
        {
            const auto dot = pixelAt(image, 28.0f, dotAngle(i));
            EXPECT_NEAR(dot.getAlpha(), 255.0f * c.dotAlpha, 12.0f) << "dot " << i;
            EXPECT_NEAR(dot.getRed(), grey.getRed(), 6) << "dot " << i;
        }
        // Between the dots: nothing.
        EXPECT_EQ(pixelAt(image, 28.0f, dotAngle(0) + 0.2618f).getAlpha(), 0);

        // The pointer runs from the centre to the rim at the value's angle; the disc is grey.
        for (const float distance : {4.0f, 12.0f, 22.0f})
            EXPECT_EQ(pixelAt(image, distance, c.pointerAngle), juce::Colour(juce::Colours::black))
                << "pointer at " << distance;
        EXPECT_EQ(pixelAt(image, 16.0f, c.pointerAngle + 1.5708f), grey);
    }
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "Knob");
}

// The disc turns white from the first drag movement until the drag ends.
TEST(Knob, DiscIsWhiteWhileDragged)
{
    Velnor::Knob knob;
    knob.setBounds(0, 0, 60, 60);
    knob.setValue(0.5, juce::dontSendNotification);
    const juce::Point<float> pressed{30, 30};
    const auto disc = [&] { return pixelAt(render(knob), 16.0f, 1.0f); };

    knob.mouseDown(widgettest::mouseEvent(knob, pressed, leftButton, pressed));
    EXPECT_EQ(disc(), grey) << "a press alone is no drag";
    knob.mouseDrag(widgettest::mouseEvent(knob, {30, 20}, leftButton, pressed, true));
    EXPECT_EQ(disc(), juce::Colour(juce::Colours::white));
    EXPECT_GT(knob.getValue(), 0.5) << "dragged up";
    knob.mouseDrag(widgettest::mouseEvent(knob, {30, 18}, leftButton, pressed, true));
    EXPECT_EQ(disc(), juce::Colour(juce::Colours::white));
    knob.mouseUp(widgettest::mouseEvent(knob, {30, 18}, leftButton, pressed, true));
    EXPECT_EQ(disc(), grey);
}

// With a text box, the knob's label takes at most six characters of a signed number, keeps
// the text box colours and leaves the mouse wheel to nobody.
TEST(Knob, TextBoxTakesSignedNumbers)
{
    Velnor::Knob knob;
    knob.setTextBoxStyle(juce::Slider::TextBoxBelow, false, 60, 20);
    knob.setBounds(0, 0, 60, 80);
    knob.setValue(0.25, juce::dontSendNotification);

    juce::Label* label = nullptr;
    for (auto* child : knob.getChildren())
        if (auto* found = dynamic_cast<Velnor::Knob::LookAndFeel::SliderLabelComp*>(child))
            label = found;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getJustificationType(), juce::Justification(juce::Justification::centred));
    EXPECT_EQ(label->findColour(juce::Label::textColourId), grey);

    // The wheel over the label does not turn the knob.
    const auto before = knob.getValue();
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 1.0f;
    label->mouseWheelMove(widgettest::mouseEvent(*label, {5, 5}, {}, {5, 5}), wheel);
    EXPECT_EQ(knob.getValue(), before);

    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "typing needs the knob on screen";
    const widgettest::OnScreen shown(knob);
    label->showEditor();
    auto* editor = label->getCurrentTextEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getJustificationType(), juce::Justification(juce::Justification::centred));
    editor->setText({}, false);
    editor->insertTextAtCaret("-1x2.5e678");
    EXPECT_EQ(editor->getText(), "-12.56");
}

// In a real window: the disc is white while the pointer is over the knob, grey once it has
// left. The pointer's moves reach the window as its peer's mouse events, so the display's
// shared pointer, which other programs may be using, stays where it is.
TEST(Knob, DiscIsWhiteUnderThePointer)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "hovering needs a window";

    juce::Component window;
    window.setBounds(100, 100, 200, 100);
    Velnor::Knob knob;
    knob.setBounds(10, 20, 60, 60);
    window.addAndMakeVisible(knob);
    window.addToDesktop(0);
    window.setVisible(true);
    ASSERT_TRUE(tsbtest::messageLoopUntil("the window to show", [&] { return window.isShowing(); }));
    auto* peer = window.getPeer();
    ASSERT_NE(peer, nullptr);

    const auto movePointer = [&](juce::Point<float> position)
    {
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, {},
                               juce::MouseInputSource::defaultPressure,
                               juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };
    const auto disc = [&] { return pixelAt(render(knob), 16.0f, 1.0f); };

    movePointer({40.0f, 50.0f});
    ASSERT_TRUE(knob.isMouseOverOrDragging());
    EXPECT_EQ(disc(), juce::Colour(juce::Colours::white));

    movePointer({150.0f, 50.0f});
    ASSERT_FALSE(knob.isMouseOverOrDragging());
    EXPECT_EQ(disc(), grey);
    window.removeFromDesktop();
}
