#include "PanelTestSupport.h"

#include "MouseActions.h"
#include "PixelChecks.h"

namespace
{
using namespace paneltest;
using Rect = juce::Rectangle<int>;
using Strip = StandInEditor::SettingsPanel;

class SettingsDistortionTest : public PanelTest
{
protected:
    Strip& strip() { return *editor().settingsPanel_; }
    juce::TextButton& toggle(int i) { return *strip().oversamplingToggles[static_cast<size_t>(i)]->button; }

    // Presses the left button at `from` (local to the component), moves by (dx, dy) in steps
    // and lets go, as a person drags.
    static void drag(juce::Component& component, juce::Point<int> from, juce::Point<int> by)
    {
        auto* peer = component.getPeer();
        ASSERT_NE(peer, nullptr);
        tsbtest::moveMouseTo(component, from);
        const auto send = [&](juce::Point<int> local, juce::ModifierKeys mods)
        {
            juce::ModifierKeys::currentModifiers = mods;
            const auto screen = component.localPointToGlobal(local);
            juce::Desktop::getInstance().getMainMouseSource().setScreenPosition(screen.toFloat());
            peer->handleMouseEvent(
                juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal(screen.toFloat()), mods,
                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                juce::Time::currentTimeMillis());
        };
        const juce::ModifierKeys down(juce::ModifierKeys::leftButtonModifier);
        send(from, down);
        for (int step = 1; step <= 10; ++step)
            send(from + by * step / 10, down);
        send(from + by, {});
    }
};

TEST_F(SettingsDistortionTest, ValueTextsOfTheTwoKnobs)
{
    const struct
    {
        double value;
        const char* input;
        const char* dryWet;
    } cases[] = {
        {0.0, "-INF dB", "Dry =100%, Wet =0%"},
        {0.25, "-6.02 dB", "Dry =75%, Wet =25%"},
        {0.5, "+0.00 dB", "Dry =50%, Wet =50%"},
        {1.0, "+6.02 dB", "Dry =0%, Wet =100%"},
        {0.123, "-12.18 dB", "Dry =87.7%, Wet =12.3%"},
        {0.00001, "-93.98 dB", "Dry =99.999%, Wet =0.001%"},
        // Below -100 dB the gain counts as none.
        {0.000001, "-INF dB", "Dry =99.9999%, Wet =0.0001%"},
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ(Strip::inputValueToText(c.value), c.input) << c.value;
        EXPECT_EQ(Strip::dryWetValueToText(c.value), c.dryWet) << c.value;
    }

    EXPECT_EQ(strip().inputKnob->getTextFromValue(0.5), "+0.00 dB");
    EXPECT_EQ(strip().dryWetKnob->getTextFromValue(0.25), "Dry =75%, Wet =25%");
}

TEST_F(SettingsDistortionTest, StripLaysOutItsThreeGroups)
{
    auto& s = strip();

    EXPECT_EQ(s.getComponentID(), "FXSETTINGS");
    EXPECT_EQ(s.inputLabel->getBounds(), Rect(5, 1, 38, 30));
    EXPECT_EQ(s.inputKnob->getBounds(), Rect(43, 1, 30, 30));
    EXPECT_EQ(s.inputMeter->getBounds(), Rect(83, 1, 58, 30));
    EXPECT_EQ(s.oversamplingLabel->getBounds(), Rect(160, 1, 90, 30));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.oversamplingToggles[static_cast<size_t>(i)]->getBounds(), Rect(250 + 30 * i, 1, 30, 30))
            << i;
    EXPECT_EQ(s.dryLabel->getBounds(), Rect(430, 1, 30, 30));
    EXPECT_EQ(s.dryWetKnob->getBounds(), Rect(465, 1, 30, 30));
    EXPECT_EQ(s.wetLabel->getBounds(), Rect(500, 1, 30, 30));

    // The middle group stays centred at other widths.
    s.setSize(430, 31);
    EXPECT_EQ(s.oversamplingLabel->getX(), 110);
    s.setSize(530, 31);
}

TEST_F(SettingsDistortionTest, LabelsAndTogglesCarryTheirTexts)
{
    auto& s = strip();

    EXPECT_EQ(s.inputLabel->getText(), "INPUT");
    EXPECT_EQ(s.oversamplingLabel->getText(), "OVERSAMPLING");
    EXPECT_EQ(s.oversamplingLabel->getName(), "ovLabel_");
    EXPECT_EQ(s.dryLabel->getText(), "DRY");
    EXPECT_EQ(s.wetLabel->getText(), "WET");
    EXPECT_EQ(s.inputLabel->getFont().getTypefacePtr(), juce::Typeface::Ptr(typefaceRegular));
    EXPECT_FLOAT_EQ(s.inputLabel->getFont().getHeight(), 14.0f);

    const juce::StringArray texts{"OFF", "2x", "4x", "8x"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(toggle(i).getButtonText(), texts[i]);
        EXPECT_EQ(toggle(i).getRadioGroupId(), 9435);
    }
}

TEST_F(SettingsDistortionTest, KnobsStartAtTheParametersAndReturnToTheirDefaults)
{
    processor->inputVolParam->setValueNotifyingHost(0.8f);
    processor->dryWetParam->setValueNotifyingHost(0.3f);
    auto& s = strip();

    EXPECT_NEAR(s.inputKnob->getValue(), 0.8, 1e-3);
    EXPECT_NEAR(s.dryWetKnob->getValue(), 0.3, 1e-3);
    EXPECT_TRUE(s.inputKnob->isDoubleClickReturnEnabled());
    EXPECT_DOUBLE_EQ(s.inputKnob->getDoubleClickReturnValue(), 0.5);
    EXPECT_DOUBLE_EQ(s.dryWetKnob->getDoubleClickReturnValue(), 1.0);
}

// Each toggle's button sits in a component of its own, so the radio group does not reach the
// others: the editor's timer shows the parameter on all four. A click turns on the clicked
// toggle, reports that click alone, and never turns a toggle off.
TEST_F(SettingsDistortionTest, ClickedToggleComesOnAndReportsAlone)
{
    std::vector<int> clicked;
    for (int i = 0; i < 4; ++i)
        toggle(i).onClick = [&clicked, i] { clicked.push_back(i); };
    toggle(0).setToggleState(true, juce::dontSendNotification);

    toggle(1).triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_TRUE(toggle(1).getToggleState());
    EXPECT_EQ(clicked, std::vector<int>({1}));

    toggle(1).triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_TRUE(toggle(1).getToggleState());
    EXPECT_EQ(clicked, std::vector<int>({1, 1}));
}

// What the editor wires to the parameters: the knobs report a drag through onValueChange and
// the toggles their click, with real mouse input on a window.
TEST_F(SettingsDistortionTest, ControlsReportWhatTheUserDoes)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    auto& s = strip();
    s.inputKnob->onValueChange = [this, &s]
    { *processor->inputVolParam = static_cast<float>(s.inputKnob->getValue()); };
    for (int i = 0; i < 4; ++i)
        toggle(i).onClick = [this, i] { *processor->oversamplingParam = i; };
    // Waits, each in turn, for the window on the screen, its frame, the focus and its place as
    // the display has them and as the framework heard of them. The drag and the click go to the
    // window's peer as the display's events would, and reach the controls before they return:
    // what they changed is there at once.
    showOnScreen();

    drag(*s.inputKnob, s.inputKnob->getLocalBounds().getCentre(), {0, -60});
    EXPECT_GT(processor->inputVolParam->get(), 0.6f);

    tsbtest::click(toggle(3));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(processor->oversamplingParam->getIndex(), 3);
    EXPECT_TRUE(toggle(3).getToggleState());
}

TEST_F(SettingsDistortionTest, StripPicture)
{
    auto& s = strip();
    s.inputMeter->setLevel(0.75f);
    toggle(2).setToggleState(true, juce::dontSendNotification);
    const auto image = tsbtest::renderComponent(s, 2.0f);
    tsbtest::saveArtefact(image, "panels-settings-strip");

    // A 70 % black veil: over a transparent background the empty parts are black at 70 %.
    const auto veil = image.getPixelAt(2 * 150, 2 * 15);
    EXPECT_NEAR(veil.getAlpha(), 178, 2);
    EXPECT_EQ(veil.getRed(), 0);
    // The chosen toggle's orange underline.
    EXPECT_GT(tsbtest::countPixels(image, {2 * 310, 2 * 21, 2 * 30, 2 * 2},
                                   [](juce::Colour c) { return c.getRed() > 200 && c.getGreen() < 120; }),
              10);
}
} // namespace
