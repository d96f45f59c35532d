/*
 * Tests three strip buttons: the base Velnor4StateButton, the 3PDT footswitch and the variant with
 * an LED. Each picks one of four frames stacked vertically in its image, from its toggle state,
 * its mouse state and, on the LED switch, the lamp state. makeStrip builds frames that can be told
 * apart, and frameShownBy reports which frame a button paints, or -1 when it paints none. Every
 * case is also rendered and saved as an artefact image. Further tests cover the drawing of a
 * disabled button, frame sizes with and without an image, and repaint requests from LED reports.
 */
#include "Velnor4StateButton.h"
#include "Velnor4StateButton3PDT.h"
#include "Velnor4StateButton3PDTLed.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using widgettest::frameShownBy;

namespace
{
// A button of the family over a four-frame strip whose frames tell themselves apart.
template <typename Button>
std::unique_ptr<Button> makeStripButton(const char* name)
{
    // Each button is 20 by 20 over a strip of four 10 by 10 frames.
    auto button = std::make_unique<Button>(name);
    button->setBounds(0, 0, 20, 20);
    button->setImage(widgettest::makeStrip(4, 10, 10));
    return button;
}

void show(juce::Button& button, bool on, juce::Button::ButtonState state)
{
    // Setting the toggle without notification and the mouse state directly reaches each case with
    // no click and no onClick callback.
    button.setToggleState(on, juce::dontSendNotification);
    button.setState(state);
}
} // namespace

// Each class orders its strip its own way: the base class off, off highlighted, on
// highlighted, on; the footswitch off, off pressed, on, on pressed (hovering changes nothing);
// the LED switch as the footswitch, its on frame only while the LED is lit.
TEST(Velnor4StateButton, FramesFollowToggleAndMouseState)
{
    const auto plain = makeStripButton<Velnor4StateButton>("plain");
    const auto footswitch = makeStripButton<Velnor4StateButton3PDT>("onSwitch_");
    const auto withLed = makeStripButton<Velnor4StateButton3PDTLed>("switch");
    // All three classes start with clicking toggling the state.
    EXPECT_TRUE(plain->getClickingTogglesState());
    EXPECT_TRUE(footswitch->getClickingTogglesState());
    EXPECT_TRUE(withLed->getClickingTogglesState());

    constexpr auto normal = juce::Button::buttonNormal;
    constexpr auto over = juce::Button::buttonOver;
    constexpr auto down = juce::Button::buttonDown;
    struct Case
    {
        Velnor4StateButton* button;
        bool toggles, on;
        juce::Button::ButtonState state;
        // Ignored by the two classes without an LED, since only the LED switch receives it.
        bool led; // the LED switch only
        int frame;
    };
    // With clicking toggles switched off the rules change. The base button, off and down, shows
    // frame 2, and the footswitch, on and down, shows 0 instead of 3. The LED switch, off and
    // down, shows 2 instead of 1.
    const Case cases[] = {
        {plain.get(), true, false, normal, false, 0},      {plain.get(), true, false, over, false, 1},
        {plain.get(), true, true, over, false, 2},         {plain.get(), true, true, normal, false, 3},
        {plain.get(), true, true, down, false, 2},         {plain.get(), false, false, normal, false, 0},
        {plain.get(), false, false, over, false, 1},       {plain.get(), false, false, down, false, 2},
        {footswitch.get(), true, false, normal, false, 0}, {footswitch.get(), true, false, over, false, 0},
        {footswitch.get(), true, false, down, false, 1},   {footswitch.get(), true, true, normal, false, 2},
        {footswitch.get(), true, true, over, false, 2},    {footswitch.get(), true, true, down, false, 3},
        {footswitch.get(), false, true, down, false, 0},   {withLed.get(), true, true, normal, false, 0},
        {withLed.get(), true, true, normal, true, 2},      {withLed.get(), true, true, down, true, 3},
        {withLed.get(), true, false, down, true, 1},       {withLed.get(), true, false, normal, true, 0},
        {withLed.get(), false, false, down, false, 2},     {withLed.get(), false, true, normal, true, 0},
    };
    // Keyed by the names given to makeStripButton, which the artefact calls below look up.
    std::map<juce::String, std::vector<juce::Image>> pictures;
    for (const auto& c : cases)
    {
        auto& button = *c.button;
        SCOPED_TRACE(testing::Message() << button.getName() << " toggles " << c.toggles << " on " << c.on
                                        << " state " << c.state << " led " << c.led);
        button.setClickingTogglesState(c.toggles);
        // Only the LED switch has setLedState, so the cast picks out the LED switch.
        if (auto* lit = dynamic_cast<Velnor4StateButton3PDTLed*>(&button))
            lit->setLedState(c.led);
        show(button, c.on, c.state);
        EXPECT_EQ(frameShownBy(button), c.frame);
        pictures[button.getName()].push_back(tsbtest::renderComponent(button, 3.0f));
    }

    // One more image of the footswitch while disabled and on, for the saved artefact.
    footswitch->setClickingTogglesState(true);
    footswitch->setEnabled(false);
    show(*footswitch, true, normal);
    pictures["onSwitch_"].push_back(tsbtest::renderComponent(*footswitch, 3.0f));

    tsbtest::saveArtefact(widgettest::sideBySide(pictures["plain"]), "Velnor4StateButton");
    tsbtest::saveArtefact(widgettest::sideBySide(pictures["onSwitch_"]), "Velnor4StateButton3PDT");
}

TEST(Velnor4StateButton, DisabledIsDrawnAtFortyPercent)
{
    const auto footswitch = makeStripButton<Velnor4StateButton3PDT>("onSwitch_");
    show(*footswitch, true, juce::Button::buttonNormal);

    EXPECT_EQ(tsbtest::renderComponent(*footswitch).getPixelAt(10, 10).getAlpha(), 255);
    footswitch->setEnabled(false);
    const auto pixel = tsbtest::renderComponent(*footswitch).getPixelAt(10, 10);
    // 0.4 × 255 = 102.
    EXPECT_NEAR(pixel.getAlpha(), 102, 1); // 0.4 x 255
    // Still frame 2, only fainter.
    EXPECT_NEAR(pixel.getGreen(), widgettest::frameColour(2).getGreen(), 3);
    EXPECT_NEAR(pixel.getBlue(), widgettest::frameColour(2).getBlue(), 3);
}

TEST(Velnor4StateButton, FrameSizesAndMissingImage)
{
    Velnor4StateButton button("plain");
    // With no image the frame sizes are 0 and nothing is painted.
    EXPECT_EQ(button.getFrameWidth(), 0);
    EXPECT_EQ(button.getFrameHeight(), 0);
    button.setBounds(0, 0, 20, 20);
    EXPECT_EQ(frameShownBy(button), -1);

    // The frames are stacked vertically: a 126 by 484 image gives four frames 126 wide and 484 / 4
    // = 121 high.
    button.setImage(juce::Image(juce::Image::ARGB, 126, 484, true));
    EXPECT_EQ(button.getFrameWidth(), 126);
    EXPECT_EQ(button.getFrameHeight(), 121);

    // Clearing the image makes the button blank and its frame sizes 0.
    button.setImage(juce::Image());
    EXPECT_EQ(button.getFrameWidth(), 0);
    EXPECT_EQ(button.getFrameHeight(), 0);
    EXPECT_EQ(frameShownBy(button), -1);
}

TEST(Velnor4StateButton, LedSwitchRepaintsOnlyWhenTheLedChanges)
{
    Velnor4StateButton3PDTLed footswitch("switch");
    footswitch.setBounds(0, 0, 20, 20);
    footswitch.setVisible(true);
    // Counts repaint requests, so each step checks whether setLedState asked for a repaint.
    const widgettest::RepaintProbe repaints(footswitch);

    // The first report of an unlit LED paints once; repeated reports do nothing.
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 1);
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 1);
    // From unlit to lit needs one repaint, and the repeated report adds none.
    footswitch.setLedState(true);
    footswitch.setLedState(true);
    EXPECT_EQ(repaints.count(), 2);
    footswitch.setLedState(false);
    EXPECT_EQ(repaints.count(), 3);
}
