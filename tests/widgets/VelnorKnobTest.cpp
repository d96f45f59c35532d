/*
 * Tests for the knob family. They check that each knob is a rotary slider over 0 to 1, which frame
 * of a film strip it draws for a value, the step interval of each subclass, and how each knob
 * turns values into text and text back into values. Drawing is checked through the widgettest
 * helpers. These render the knob off-screen and read the frame index back from the colour of the
 * centre pixel. The makeKnob factories let one table hold knobs of different subclasses.
 */
#include "VelnorKnob.h"
#include "VelnorKnob10.h"
#include "VelnorKnobLin2dB.h"
#include "VelnorKnobMidiLearn.h"
#include "VelnorKnobPlusMin10.h"
#include "VelnorOutputFilterHpKnob.h"
#include "VelnorOutputFilterLpKnob.h"
#include "VelnorPitchSemiToneKnob.h"
#include "VelnorTrebleBoosterFreqKnob.h"

#include "UiTestSupport.h"
#include "WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

using widgettest::frameShownBy;

namespace
{
// Builds the given subclass and hands it back through the base pointer, so each instantiation fits
// the single KnobFactory signature used by the case tables.
template <typename Knob>
std::unique_ptr<VelnorKnob> makeKnob()
{
    return std::make_unique<Knob>("knob");
}

using KnobFactory = std::unique_ptr<VelnorKnob> (*)();
} // namespace

TEST(VelnorKnob, ShowsTheFrameOfItsValue)
{
    VelnorKnob10 knob("sustainKnob_");
    // The bounds are 12 by 12, so frameShownBy samples the pixel at (6, 6).
    knob.setBounds(0, 0, 12, 12);
    // A strip of 101 frames, numbered 0 to 100, so each hundredth of the range can show a
    // different frame.
    knob.setImage(widgettest::makeStrip(101, 6, 6), 101);

    struct Case
    {
        double value;
        int frame;
    };
    // The cases fix how a value becomes a frame: 0.0 shows frame 0, but 0.001 already shows frame
    // 1, and 0.547 shows frame 55.
    const Case cases[] = {{0.0, 0}, {0.001, 1}, {0.25, 25}, {0.5, 50}, {0.547, 55}, {1.0, 100}};
    std::vector<juce::Image> pictures;
    for (const auto& c : cases)
    {
        // dontSendNotification keeps listeners quiet. The value still goes through the slider,
        // including its 0.001 step.
        knob.setValue(c.value, juce::dontSendNotification);
        EXPECT_EQ(frameShownBy(knob), c.frame) << "value " << c.value;
        // Rendered at scale 4 only for the saved picture; the frame checks use the unscaled
        // render.
        pictures.push_back(tsbtest::renderComponent(knob, 4.0f));
    }
    // The saved sheet is for a person to look at; nothing is asserted about it.
    tsbtest::saveArtefact(widgettest::sideBySide(pictures), "VelnorKnob10");

    // Disabled, the knob keeps its full opacity.
    knob.setValue(0.547, juce::dontSendNotification);
    knob.setEnabled(false);
    const auto image = tsbtest::renderComponent(knob);
    // Full alpha at the centre shows that disabling does not dim the knob.
    EXPECT_EQ(image.getPixelAt(6, 6).getAlpha(), 255);
    // The frame stays 55, so disabling changes nothing about which frame is drawn.
    EXPECT_EQ(widgettest::frameAt(image, 6, 6), 55);
}

TEST(VelnorKnob, BaseKnobIsAContinuousRotaryWithoutTextBox)
{
    VelnorKnob knob("plain");
    EXPECT_EQ(knob.getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    EXPECT_EQ(knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ(knob.getRange(), juce::Range<double>(0.0, 1.0));
    // An interval of 0 means the base knob is continuous, with no snapping.
    EXPECT_EQ(knob.getInterval(), 0.0);
    EXPECT_EQ(knob.getName(), "plain");

    // Without an image nothing is drawn.
    knob.setBounds(0, 0, 12, 12);
    knob.setValue(0.4);
    // -1 means no opaque pixel at the centre: with no image set, nothing is painted.
    EXPECT_EQ(frameShownBy(knob), -1);

    knob.setImage(widgettest::makeStrip(101, 6, 6), 101);
    // The value 0.4 was set before the image arrived, yet frame 40 shows, so setImage takes effect
    // without a new setValue.
    EXPECT_EQ(frameShownBy(knob), 40);
    // Setting a null image returns the knob to drawing nothing.
    knob.setImage(juce::Image(), 101);
    EXPECT_EQ(frameShownBy(knob), -1);
}

TEST(VelnorKnob, StepsOfTheFamily)
{
    struct Case
    {
        KnobFactory make;
        const char* name;
        double interval;
    };
    // Each row pins one subclass's exact interval. VelnorKnobMidiLearn is the one continuous knob
    // here. Per ValueTexts, the pitch knob's step gives positions 0 to 49.
    const Case cases[] = {
        {makeKnob<VelnorKnob10>, "VelnorKnob10", 0.001},
        {makeKnob<VelnorKnobMidiLearn>, "VelnorKnobMidiLearn", 0.0},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", 0.001},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", 0.001},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", 0.001},
        {makeKnob<VelnorTrebleBoosterFreqKnob>, "VelnorTrebleBoosterFreqKnob", 0.00001},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 0.020408159121870995},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", 0.001},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto knob = c.make();
        // EXPECT_EQ on doubles, so each interval must match to the last bit.
        EXPECT_EQ(knob->getInterval(), c.interval);
        EXPECT_EQ(knob->getRange(), juce::Range<double>(0.0, 1.0));
        EXPECT_EQ(knob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    }
}

// What each knob of the family shows for its value.
TEST(VelnorKnob, ValueTexts)
{
    // The pitch knob's step, written out so the cases below can name positions as multiples of it.
    constexpr double semitone = 0.020408159121870995;
    struct Case
    {
        KnobFactory make;
        const char* name;
        double value;
        const char* text;
    };
    // Worked readings from the table. VelnorKnobPlusMin10 shows 20v - 10, so 0.5 gives 0.00.
    // VelnorKnobLin2dB shows 20·log10(2v): 0.25 gives -6.02 dB and 1.0 gives 6.02 dB.
    // VelnorTrebleBoosterFreqKnob at 0.99999 shows 799, not 800. For the pitch knob, 1.2 lies
    // outside the range and shows an empty text.
    const Case cases[] = {
        {makeKnob<VelnorKnob10>, "VelnorKnob10", 0.547, "5.47"},
        {makeKnob<VelnorKnob10>, "VelnorKnob10", 1.0, "10"},
        {makeKnob<VelnorKnob10>, "VelnorKnob10", 0.0, "0"},
        {makeKnob<VelnorKnob10>, "VelnorKnob10", 1.0 / 3.0, "3.33333"},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", 0.0, "5.00 Hz"},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", 1.0, "1000.00 Hz"},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", 0.5, "104.50 Hz"},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", 0.0, "1000.00 Hz"},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", 1.0, "20000.00 Hz"},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", 0.5, "2900.00 Hz"},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", 0.0, "-10.00"},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", 0.5, "0.00"},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", 1.0, "10.00"},
        {makeKnob<VelnorTrebleBoosterFreqKnob>, "VelnorTrebleBoosterFreqKnob", 0.5, "500 hz"},
        {makeKnob<VelnorTrebleBoosterFreqKnob>, "VelnorTrebleBoosterFreqKnob", 0.0, "200 hz"},
        {makeKnob<VelnorTrebleBoosterFreqKnob>, "VelnorTrebleBoosterFreqKnob", 0.99999, "799 hz"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 0 * semitone, "-36"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 1 * semitone, "-24"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 24 * semitone, "-1"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 25 * semitone, "0"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 26 * semitone, "+1"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 49 * semitone, "+24"},
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 0.5, "-1"}, // 24.5 rounds to even
        {makeKnob<VelnorPitchSemiToneKnob>, "VelnorPitchSemiToneKnob", 1.2, ""},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", 0.0, "-Inf dB"},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", 0.25, "-6.02 dB"},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", 0.5, "0.00 dB"},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", 1.0, "6.02 dB"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.value);
        // A fresh knob for every case. getTextFromValue works on the value passed to it, not on
        // the knob's own value.
        EXPECT_EQ(c.make()->getTextFromValue(c.value), c.text);
    }
}

// Typed texts read back: the numbers as the slider reads them, then each knob's own mapping.
TEST(VelnorKnob, TextsReadBack)
{
    struct Case
    {
        KnobFactory make;
        const char* name;
        const char* text;
        double value;
    };
    // Leading spaces and a plus sign are accepted, and a unit may be left off. Text beyond either
    // end clamps to the range: "10" Hz on the low-pass knob gives 0.0, and "+20 dB" gives 1.0. The
    // infinity text is read regardless of case.
    const Case cases[] = {
        {makeKnob<VelnorKnob10>, "VelnorKnob10", "5.47", 0.547},
        {makeKnob<VelnorKnob10>, "VelnorKnob10", "  +5.47", 0.547},
        {makeKnob<VelnorKnob10>, "VelnorKnob10", "10", 1.0},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", "5.00 Hz", 0.0},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", "1000 Hz", 1.0},
        // Below the sweep's bottom there is no logarithm: the lowest position, not a non-number.
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob", "-20 Hz", 0.0},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", "20000.00 Hz", 1.0},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", "2900", 0.5},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob", "10", 0.0},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", "5", 0.75},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10", "-10.00", 0.0},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", "-Inf dB", 0.0},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", "-INF", 0.0},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", "0.00 dB", 0.5},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", "-6.02 dB", 0.25},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB", "+20 dB", 1.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << " reading \"" << c.text << "\"");
        // A tolerance of 1e-3 matches the 0.001 step and the two decimals most texts show.
        EXPECT_NEAR(c.make()->getValueFromText(c.text), c.value, 1e-3);
    }
}

// Every text a knob shows reads back as the value it was made from.
TEST(VelnorKnob, OwnTextsRoundTrip)
{
    // Only the knobs listed here are held to the round trip.
    const std::pair<KnobFactory, const char*> knobs[] = {
        {makeKnob<VelnorKnob10>, "VelnorKnob10"},
        {makeKnob<VelnorOutputFilterHpKnob>, "VelnorOutputFilterHpKnob"},
        {makeKnob<VelnorOutputFilterLpKnob>, "VelnorOutputFilterLpKnob"},
        {makeKnob<VelnorKnobPlusMin10>, "VelnorKnobPlusMin10"},
        {makeKnob<VelnorKnobLin2dB>, "VelnorKnobLin2dB"},
    };
    for (const auto& [make, name] : knobs)
    {
        const auto knob = make();
        // Steps of 7 give 143 values, from 0 to 994 thousandths. Both ends of the range are
        // reached: 0.0 directly, and 0.994 as the last value.
        for (int i = 0; i <= 1000; i += 7)
        {
            const auto value = i / 1000.0;
            const auto text = knob->getTextFromValue(value);
            // ASSERT ends the test at the first failing text, so one broken mapping reports once.
            ASSERT_NEAR(knob->getValueFromText(text), value, 1e-3) << name << " text " << text;
        }
    }
}
