#include "Velnor4StateButton.h"
#include "Velnor4StateButton3PDT.h"
#include "Velnor4StateButton3PDTLed.h"
#include "Velnor4StateButton3PDTMidiLearn.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

using widgettest::frameShownBy;

namespace
{
void show(juce::Button& button, bool on, juce::Button::ButtonState state)
{
    button.setToggleState(on, juce::dontSendNotification);
    button.setState(state);
}
} // namespace

// The footswitch's strip: off, off pressed, on, on pressed; hovering changes nothing.
TEST(Velnor4StateButton, FootswitchFramesFollowToggleAndPress)
{
    Velnor4StateButton3PDT footswitch("onSwitch_");
    footswitch.setBounds(0, 0, 20, 20);
    footswitch.setImage(widgettest::makeStrip(4, 10, 10));
    EXPECT_TRUE(footswitch.getClickingTogglesState());

    struct Case
    {
        bool on;
        juce::Button::ButtonState state;
        int frame;
    };
    const Case cases[] = {
        {false, juce::Button::buttonNormal, 0}, {false, juce::Button::buttonOver, 0},
        {false, juce::Button::buttonDown, 1},   {true, juce::Button::buttonNormal, 2},
        {true, juce::Button::buttonOver, 2},    {true, juce::Button::buttonDown, 3},
    };
    std::vector<juce::Image> pictures;
    for (const auto& c : cases)
    {
        show(footswitch, c.on, c.state);
        EXPECT_EQ(frameShownBy(footswitch), c.frame) << "on " << c.on << " state " << c.state;
        pictures.push_back(tsbtest::renderComponent(footswitch, 3.0f));
    }

    // Without clicking-toggles the footswitch stays on its first frame.
    footswitch.setClickingTogglesState(false);
    show(footswitch, true, juce::Button::buttonDown);
    EXPECT_EQ(frameShownBy(footswitch), 0);

    footswitch.setClickingTogglesState(true);
    footswitch.setEnabled(false);
    show(footswitch, true, juce::Button::buttonNormal);
    pictures.push_back(tsbtest::renderComponent(footswitch, 3.0f));
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "Velnor4StateButton3PDT");
}

// The base class's strip: off, off highlighted, on highlighted, on.
TEST(Velnor4StateButton, BaseFramesFollowToggleAndHighlight)
{
    Velnor4StateButton button("plain");
    button.setBounds(0, 0, 20, 20);
    button.setImage(widgettest::makeStrip(4, 10, 10));

    struct Case
    {
        bool toggles, on;
        juce::Button::ButtonState state;
        int frame;
    };
    const Case cases[] = {
        {true, false, juce::Button::buttonNormal, 0}, {true, false, juce::Button::buttonOver, 1},
        {true, true, juce::Button::buttonOver, 2},    {true, true, juce::Button::buttonNormal, 3},
        {true, true, juce::Button::buttonDown, 2},    {false, false, juce::Button::buttonNormal, 0},
        {false, false, juce::Button::buttonOver, 1},  {false, false, juce::Button::buttonDown, 2},
    };
    std::vector<juce::Image> pictures;
    for (const auto& c : cases)
    {
        button.setClickingTogglesState(c.toggles);
        show(button, c.on, c.state);
        EXPECT_EQ(frameShownBy(button), c.frame)
            << "toggles " << c.toggles << " on " << c.on << " state " << c.state;
        pictures.push_back(tsbtest::renderComponent(button, 3.0f));
    }
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "Velnor4StateButton");
}

TEST(Velnor4StateButton, DisabledIsDrawnAtFortyPercent)
{
    Velnor4StateButton3PDT footswitch("onSwitch_");
    footswitch.setBounds(0, 0, 20, 20);
    footswitch.setImage(widgettest::makeStrip(4, 10, 10));
    show(footswitch, true, juce::Button::buttonNormal);

    EXPECT_EQ(tsbtest::renderComponent(footswitch).getPixelAt(10, 10).getAlpha(), 255);
    footswitch.setEnabled(false);
    const auto pixel = tsbtest::renderComponent(footswitch).getPixelAt(10, 10);
    EXPECT_NEAR(pixel.getAlpha(), 102, 1); // 0.4 x 255
    // Still frame 2, only fainter.
    EXPECT_NEAR(pixel.getGreen(), widgettest::frameColour(2).getGreen(), 3);
    EXPECT_NEAR(pixel.getBlue(), widgettest::frameColour(2).getBlue(), 3);
}

TEST(Velnor4StateButton, FrameSizesAndMissingImage)
{
    Velnor4StateButton button("plain");
    EXPECT_EQ(button.getFrameWidth(), 0);
    EXPECT_EQ(button.getFrameHeight(), 0);
    button.setBounds(0, 0, 20, 20);
    EXPECT_EQ(frameShownBy(button), -1);

    button.setImage(juce::Image(juce::Image::ARGB, 126, 484, true));
    EXPECT_EQ(button.getFrameWidth(), 126);
    EXPECT_EQ(button.getFrameHeight(), 121);

    // Clearing the image makes the button blank and its frame sizes 0.
    button.setImage(juce::Image());
    EXPECT_EQ(button.getFrameWidth(), 0);
    EXPECT_EQ(button.getFrameHeight(), 0);
    EXPECT_EQ(frameShownBy(button), -1);
}

TEST(Velnor4StateButton, LedSwitchShowsTheLitFrameOnlyWithTheLed)
{
    Velnor4StateButton3PDTLed footswitch("switch");
    footswitch.setBounds(0, 0, 20, 20);
    footswitch.setImage(widgettest::makeStrip(4, 10, 10));

    show(footswitch, true, juce::Button::buttonNormal);
    EXPECT_EQ(frameShownBy(footswitch), 0);
    footswitch.setLedState(true);
    EXPECT_EQ(frameShownBy(footswitch), 2);
    show(footswitch, true, juce::Button::buttonDown);
    EXPECT_EQ(frameShownBy(footswitch), 3);
    show(footswitch, false, juce::Button::buttonDown);
    EXPECT_EQ(frameShownBy(footswitch), 1);
    show(footswitch, false, juce::Button::buttonNormal);
    EXPECT_EQ(frameShownBy(footswitch), 0);
}

TEST(Velnor4StateButton, LedSwitchRepaintsOnlyWhenTheLedChanges)
{
    Velnor4StateButton3PDTLed footswitch("switch");
    footswitch.setBounds(0, 0, 20, 20);
    footswitch.setVisible(true);
    const widgettest::RepaintProbe repaints(footswitch);

    // The first report of an unlit LED paints once; repeated reports do nothing.
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 1);
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 1);
    footswitch.setLedState(true);
    footswitch.setLedState(true);
    EXPECT_EQ(repaints.count(), 2);
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 3);
}
