/*
 * Checks the decoded "led" and "footswitch" strips, each taken as four frames, by mean values of
 * pixel channels inside circles and rings around fixed centres. The LED must grow brighter and
 * redder from frame 0 (off) to frame 3 (on) and glow outside its lens only when on. The
 * footswitch's pressed frames must differ visibly from their released ones and be darker around
 * the actuator.
 */
#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace arttest;

// Channel readers, passed to meanInCircle and meanInRing in place of luminance.
float red(juce::Colour c)
{
    return c.getFloatRed();
}

float green(juce::Colour c)
{
    return c.getFloatGreen();
}

float alpha(juce::Colour c)
{
    return c.getFloatAlpha();
}

const juce::Point<float> ledCentre{16.0f, 16.0f};

TEST(LedArtwork, LensBrightensFrameByFrameFromOffToOn)
{
    const auto strip = decode("led");
    // Starting below any mean lets frame 0 pass; each later frame must beat the one before by more
    // than 0.04.
    float previous = -1.0f;
    for (int frame = 0; frame < 4; ++frame)
    {
        SCOPED_TRACE(frame);
        const auto brightness = meanInCircle(frameOf(strip, 4, frame), ledCentre, 8.0f, luminance);
        EXPECT_GT(brightness, previous + 0.04f);
        previous = brightness;
    }
    const auto off = frameOf(strip, 4, 0);
    const auto on = frameOf(strip, 4, 3);
    EXPECT_GT(meanInCircle(on, ledCentre, 8.0f, luminance),
              2.0f * meanInCircle(off, ledCentre, 8.0f, luminance));
    EXPECT_GT(meanInCircle(on, ledCentre, 8.0f, red), meanInCircle(off, ledCentre, 8.0f, red) + 0.4f);
}

TEST(LedArtwork, OnFrameIsRedAndGlowsBeyondItsLens)
{
    const auto strip = decode("led");
    const auto on = frameOf(strip, 4, 3);
    const auto off = frameOf(strip, 4, 0);
    EXPECT_GT(meanInCircle(on, ledCentre, 8.0f, red), 0.85f);
    // Green under 60% of red keeps the lit lens red rather than white.
    EXPECT_LT(meanInCircle(on, ledCentre, 8.0f, green), 0.6f * meanInCircle(on, ledCentre, 8.0f, red));

    // Just outside the lens: the bloom when on, the face (through the frame) when off.
    EXPECT_GT(meanInRing(on, ledCentre, 11.5f, 14.0f, alpha), 0.3f);
    EXPECT_LT(meanInRing(off, ledCentre, 11.5f, 14.0f, alpha), 0.05f);
}

TEST(FootswitchArtwork, PressedFramesShowTheActuatorPushedDown)
{
    const auto strip = decode("footswitch");
    const juce::Point<float> centre{63.0f, 60.5f};
    // Off and off pressed, on and on pressed.
    for (const auto& [released, pressed] : {std::pair{0, 1}, std::pair{2, 3}})
    {
        SCOPED_TRACE(released);
        const auto up = frameOf(strip, 4, released);
        const auto down = frameOf(strip, 4, pressed);
        EXPECT_GT(countDifferingPixels(up, down, 24), 300);
        EXPECT_LT(meanInCircle(down, centre, 20.0f, luminance),
                  meanInCircle(up, centre, 20.0f, luminance) - 0.04f);
    }
}
} // namespace
