#include "TextButtonLookAndFeel.h"

#include "MouseActions.h"
#include "PixelChecks.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using ButtonLook = Velnor::AudioDeviceSettingsPanel::TextButtonLookAndFeel;

struct StyledButton
{
    explicit StyledButton(ButtonLook& look, const juce::String& text = {}) : button(text)
    {
        button.setLookAndFeel(&look);
        button.setBounds(0, 0, 100, 30);
    }
    ~StyledButton() { button.setLookAndFeel(nullptr); }
    juce::TextButton button;
};

const juce::Colour plate{0x33a5a4a4};
} // namespace

// The device panel's buttons: a soft grey plate (grey at alpha 0.2) with corners of 4 and no
// outline, darker when pressed, a little darker when highlighted, half as opaque when disabled;
// the text in the standard font.
TEST(DeviceTextButtonLookAndFeel, SoftPlateWithoutOutline)
{
    ButtonLook look;
    EXPECT_EQ(look.findColour(juce::TextButton::buttonColourId), plate);
    juce::TextButton any;
    const auto font = look.getTextButtonFont(any, 40);
    EXPECT_EQ(font.getTypefaceStyle(), "SemiBold");
    EXPECT_FLOAT_EQ(font.getHeight(), 14.0f);

    // Not focused: saturation times 0.9.
    const auto base = plate.withMultipliedSaturation(0.9f);
    struct Case
    {
        const char* name;
        juce::Button::ButtonState state;
        bool enabled;
        juce::Colour centre;
    };
    const std::array<Case, 4> cases{{
        {"normal", juce::Button::buttonNormal, true, base},
        {"highlighted", juce::Button::buttonOver, true, base.contrasting(0.05f)},
        {"down", juce::Button::buttonDown, true, base.contrasting(0.2f)},
        {"disabled", juce::Button::buttonNormal, false, base.withMultipliedAlpha(0.5f)},
    }};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        StyledButton styled(look);
        styled.button.setEnabled(c.enabled);
        styled.button.setState(c.state);
        const auto image = tsbtest::renderComponent(styled.button);
        EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(50, 15), c.centre, 3))
            << image.getPixelAt(50, 15).toDisplayString(true);
        // Rounded corners, and the edge no stronger than the plate: there is no outline.
        EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0);
        EXPECT_LE(image.getPixelAt(50, 0).getAlpha(), image.getPixelAt(50, 15).getAlpha());
        EXPECT_LE(image.getPixelAt(99, 15).getAlpha(), image.getPixelAt(50, 15).getAlpha());
    }

    // Connected on the left: square corners there, rounded ones on the right.
    StyledButton connected(look);
    connected.button.setConnectedEdges(juce::Button::ConnectedOnLeft);
    const auto image = tsbtest::renderComponent(connected.button);
    EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(1, 1), base, 3));
    EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(1, 28), base, 3));
    EXPECT_LT(image.getPixelAt(98, 1).getAlpha(), base.getAlpha() / 2);

    // The picture: the three device buttons on the panel's black.
    juce::Image sheet(juce::Image::ARGB, 330, 40, true);
    juce::Graphics g(sheet);
    g.fillAll(juce::Colour{0xff000000});
    int x = 5;
    for (const auto* text : {"TEST", "CONTROL PANEL", "RESET DEVICE"})
    {
        StyledButton styled(look, text);
        styled.button.changeWidthToFitText(24);
        g.drawImageAt(tsbtest::renderComponent(styled.button), x, 8);
        x += styled.button.getWidth() + 6;
    }
    tsbtest::saveArtefact(sheet, "devices-textbuttons");
}

// Under the mouse the plate brightens and the text turns white.
TEST(DeviceTextButtonLookAndFeel, BrightensUnderTheMouse)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    ButtonLook look;
    StyledButton styled(look, "TEST");
    styled.button.addToDesktop(0);
    styled.button.setVisible(true);
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    const auto before = tsbtest::renderComponent(styled.button).getPixelAt(4, 15);

    tsbtest::moveMouseTo(styled.button, {50, 15});
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the mouse over the button", [&] { return styled.button.isMouseOver(); }));
    const auto image = tsbtest::renderComponent(styled.button);
    // Under the mouse the button is also drawn highlighted.
    const auto expected = plate.withMultipliedSaturation(0.9f).contrasting(0.05f).brighter(0.4f);
    EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(4, 15), expected, 3))
        << before.toDisplayString(true) << " -> " << image.getPixelAt(4, 15).toDisplayString(true);
    EXPECT_GT(tsbtest::countPixels(image, image.getBounds(),
                                   [](juce::Colour c)
                                   { return tsbtest::nearlySameColour(c, juce::Colour{0xffffffff}, 3); }),
              5);
    styled.button.removeFromDesktop();
}
