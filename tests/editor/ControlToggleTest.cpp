/*
 * Checks the control toggle built over the panels' processor: its button covers the whole toggle
 * and flips on a click, its look and feel gives the button a 15-high semi-bold face, and its
 * underline and grey text paint in both states. Each test builds its own toggle, and only the
 * click test needs the posted messages delivered before it reads the state.
 */
#include "PanelTestSupport.h"

#include "PixelChecks.h"

namespace
{
using namespace paneltest;
using Toggle = Velnor::Control::Toggle<Processor>;

class ControlToggleTest : public PanelTest
{
};

TEST_F(ControlToggleTest, ButtonFillsTheToggleAndTogglesWhenClicked)
{
    Toggle toggle(*processor);
    toggle.setBounds(0, 0, 30, 30);

    EXPECT_EQ(toggle.button->getBounds(), toggle.getLocalBounds());
    EXPECT_EQ(toggle.button->getButtonText(), "");
    // The click is only posted here; the toggle state flips once the posted messages are
    // delivered, so reading it earlier would still find it off.
    toggle.button->triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_TRUE(toggle.button->getToggleState());
}

TEST_F(ControlToggleTest, FontIsSemiBoldFifteen)
{
    Toggle toggle(*processor);
    auto& lookAndFeel = toggle.button->getLookAndFeel();
    const auto font = lookAndFeel.getTextButtonFont(*toggle.button, 30);

    EXPECT_FLOAT_EQ(font.getHeight(), 15.0f);
    EXPECT_FLOAT_EQ(font.getExtraKerningFactor(), 0.01f);
    // Typeface pointers are compared, so the font must be the fixture's own semi-bold typeface
    // object, not just one with the same name.
    EXPECT_EQ(font.getTypefacePtr(), juce::Typeface::Ptr(typefaceSemiBold));
}

// A 30 x 30 toggle: the underline fills (1, 20, 28, 2), orange when on and dark grey when off;
// the text sits in (0, 8, 30, 10).
TEST_F(ControlToggleTest, UnderlineShowsTheState)
{
    Toggle toggle(*processor);
    toggle.setBounds(0, 0, 30, 30);
    toggle.button->setButtonText("2x");

    for (const bool on : {false, true})
    {
        toggle.button->setToggleState(on, juce::dontSendNotification);
        const auto image = tsbtest::renderComponent(toggle);
        // Saved at four times the size for a person to look at; the pixel checks use the image at
        // scale 1.
        tsbtest::saveArtefact(tsbtest::renderComponent(toggle, 4.0f),
                              on ? "panels-toggle-on" : "panels-toggle-off");
        const auto line = on ? juce::Colour(0xffed562b) : juce::Colour(0xff525252);

        // Rows 20 and 21 are the two-pixel underline; (0, 21) lies left of it because it starts at
        // x 1, and row 22 lies just below it.
        EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(15, 20), line)) << on;
        EXPECT_TRUE(tsbtest::nearlySameColour(image.getPixelAt(15, 21), line)) << on;
        EXPECT_EQ(image.getPixelAt(0, 21).getAlpha(), 0) << on;
        EXPECT_EQ(image.getPixelAt(15, 22).getAlpha(), 0) << on;
        EXPECT_EQ(tsbtest::countPixels(image, {0, 0, 30, 8}, [](juce::Colour c) { return c.getAlpha() > 0; }),
                  0);
        EXPECT_GT(tsbtest::countPixels(image, {0, 8, 30, 10},
                                       [](juce::Colour c) {
                                           // A tolerance of 30 lets anti-aliased text edges count
                                           // as the grey.
                                           return tsbtest::nearlySameColour(c, juce::Colour(0xffa5a4a4), 30);
                                       }),
                  5)
            << "the grey text is missing";
    }
}
} // namespace
