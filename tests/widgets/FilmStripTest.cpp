#include "FilmStrip.h"

#include <gtest/gtest.h>

using namespace Velnor::FilmStrip;

// The knobs round up: a value shows the next frame as soon as it leaves the previous one.
TEST(FilmStrip, KnobFrameRoundsUp)
{
    struct Case
    {
        double value;
        int frameCount;
        int frame;
    };
    const Case cases[] = {
        {0.0, 101, 0},    {1.0, 101, 100},  {0.001, 101, 1},  {0.5, 101, 50},
        {0.547, 101, 55}, {0.541, 101, 55}, {0.551, 101, 56}, {0.999, 101, 100},
        {0.0, 1, 0},      {1.0, 1, 0},      {0.3, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.frameCount);
        EXPECT_EQ(frameForKnobValue(c.value, 0.0, 1.0, c.frameCount), c.frame);
    }

    // Any range: the proportion within it picks the frame.
    EXPECT_EQ(frameForKnobValue(5.47, 0.0, 10.0, 101), 55);
    EXPECT_EQ(frameForKnobValue(-1.0, -1.0, 1.0, 101), 0);
    // A broken range or value never turns into a frame outside the strip.
    EXPECT_EQ(frameForKnobValue(0.5, 1.0, 1.0, 101), 0);
    EXPECT_EQ(frameForKnobValue(std::nan(""), 0.0, 1.0, 101), 0);
}

// The selector's step is slightly below 1/9, so its top position is 0.99999893; every snapped
// position must still show its own frame.
TEST(FilmStrip, SelectorPositionsShowTheirFrames)
{
    constexpr double step = 0.11111099272966385;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(frameForKnobValue(k * step, 0.0, 1.0, 10), k) << "position " << k;
}

TEST(FilmStrip, ProportionFrameRoundsHalfToEven)
{
    struct Case
    {
        float proportion;
        int frameCount;
        int frame;
    };
    const Case cases[] = {
        {1.0f, 4, 3},  {0.0f, 4, 0}, {0.5f, 4, 2},    {0.5f, 2, 0}, // 1.5 -> 2, 0.5 -> 0
        {-0.7f, 4, 0}, {2.0f, 4, 6}, {0.5f, 101, 50}, {1.0f, 0, 0}, // no upper limit; none without frames
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.proportion << " of " << c.frameCount);
        EXPECT_EQ(frameForProportion(c.proportion, c.frameCount), c.frame);
    }
}

TEST(FilmStrip, ButtonFrameForToggleAndMouseState)
{
    struct Case
    {
        ButtonStrip strip;
        bool toggles, on, highlighted, down, led;
        int frame;
    };
    constexpr auto plain = ButtonStrip::offHighlightedOn;
    constexpr auto footswitch = ButtonStrip::footswitch;
    constexpr auto withLed = ButtonStrip::footswitchLed;
    const Case cases[] = {
        // strip runs: off, off highlighted, on highlighted, on
        {plain, true, true, false, false, false, 3},
        {plain, true, true, true, false, false, 2},
        {plain, true, true, true, true, false, 2},
        {plain, true, false, false, false, false, 0},
        {plain, true, false, true, true, false, 1},
        {plain, false, false, false, false, false, 0},
        {plain, false, false, true, false, false, 1},
        {plain, false, true, true, true, false, 2},
        // strip runs: off, off pressed, on, on pressed; hovering changes nothing
        {footswitch, true, true, false, false, false, 2},
        {footswitch, true, true, true, false, false, 2},
        {footswitch, true, true, true, true, false, 3},
        {footswitch, true, false, true, false, false, 0},
        {footswitch, true, false, true, true, false, 1},
        {footswitch, false, true, true, true, false, 0},
        // the lit frame only while the LED is on
        {withLed, true, true, false, false, true, 2},
        {withLed, true, true, false, false, false, 0},
        {withLed, true, true, true, true, false, 3},
        {withLed, true, false, false, false, true, 0},
        {withLed, true, false, true, true, true, 1},
        {withLed, false, false, true, true, false, 2},
        {withLed, false, true, true, false, true, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "strip " << static_cast<int>(c.strip) << " toggles " << c.toggles << " on " << c.on
                     << " highlighted " << c.highlighted << " down " << c.down << " led " << c.led);
        EXPECT_EQ(frameForButton(c.strip, {c.toggles, c.on, c.highlighted, c.down, c.led}), c.frame);
    }
}

TEST(FilmStrip, GeometryFromImage)
{
    const juce::Image knob(juce::Image::ARGB, 134, 13938, false);
    const auto fromKnob = geometryFor(knob, 101, {});
    EXPECT_EQ(fromKnob.frameCount, 101);
    EXPECT_EQ(fromKnob.frameWidth, 134);
    EXPECT_EQ(fromKnob.frameHeight, 138);

    // Integer division: a strip one row short of the count drops the remainder.
    const juce::Image uneven(juce::Image::ARGB, 10, 39, false);
    EXPECT_EQ(geometryFor(uneven, 4, {}).frameHeight, 9);

    // A null image leaves no frames but keeps the sizes it had.
    const auto cleared = geometryFor(juce::Image(), 101, fromKnob);
    EXPECT_EQ(cleared.frameCount, 0);
    EXPECT_EQ(cleared.frameWidth, 134);
    EXPECT_EQ(cleared.frameHeight, 138);

    // A valid image claimed to hold no frames draws none instead of dividing by zero.
    EXPECT_EQ(geometryFor(knob, 0, {}).frameCount, 0);
    EXPECT_EQ(geometryFor(knob, 0, {}).frameHeight, 0);

    EXPECT_EQ(frameSource(fromKnob, 55), juce::Rectangle<int>(0, 55 * 138, 134, 138));
}
