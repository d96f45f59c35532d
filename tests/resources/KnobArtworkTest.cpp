#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace arttest;

constexpr int knobFrames = 101;
const juce::Point<float> knobCentre{67.0f, 69.0f};

// Direction of the black pointer line on the cap, in degrees clockwise from straight up: the
// centre of the dark pixels between the cap's middle and its rim.
float pointerDegrees(const juce::Image& frame)
{
    const juce::Image::BitmapData pixels(frame, juce::Image::BitmapData::readOnly);
    auto sumX = 0.0f;
    auto sumY = 0.0f;
    auto count = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            const auto dx = static_cast<float>(x) + 0.5f - knobCentre.x;
            const auto dy = static_cast<float>(y) + 0.5f - knobCentre.y;
            const auto r = std::hypot(dx, dy);
            const auto c = pixels.getPixelColour(x, y);
            if (r >= 12.0f && r <= 28.0f && c.getAlpha() > 200 && luminance(c) < 0.18f)
            {
                sumX += dx;
                sumY += dy;
                ++count;
            }
        }
    EXPECT_GT(count, 40) << "no pointer on the cap";
    return std::atan2(sumX, -sumY) * 180.0f / juce::MathConstants<float>::pi;
}

TEST(KnobArtwork, EveryStepOfTheStripTurnsTheKnob)
{
    const auto changes = changedPixelsPerStep(decode("knob"), knobFrames, 0, knobFrames - 1, 40);
    for (std::size_t step = 0; step < changes.size(); ++step)
        EXPECT_GE(changes[step], 20) << "from frame " << step;
}

// 101 frames sweep 300 degrees: frame k points -150 + 3k degrees from straight up.
TEST(KnobArtwork, PointerAngleFollowsTheFrame)
{
    const auto strip = decode("knob");
    const struct
    {
        int frame;
        float degrees;
    } cases[] = {{0, -150.0f}, {10, -120.0f}, {25, -75.0f}, {50, 0.0f},
                 {55, 15.0f},  {75, 75.0f},   {100, 150.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(pointerDegrees(frameOf(strip, knobFrames, c.frame)), c.degrees, 2.5f);
    }
}

// The light stays where it is while the knob turns: the polished chamfer round the cap is
// bright towards the top left and dark towards the bottom right in every position.
TEST(KnobArtwork, LightComesFromTheTopLeftWhateverThePosition)
{
    const auto strip = decode("knob");
    const auto reach = 36.8f / std::sqrt(2.0f);
    for (const auto frame : {0, 33, 50, 67, 100})
    {
        SCOPED_TRACE(frame);
        const auto image = frameOf(strip, knobFrames, frame);
        const auto topLeft =
            meanInCircle(image, knobCentre + juce::Point<float>(-reach, -reach), 1.6f, luminance);
        const auto bottomRight =
            meanInCircle(image, knobCentre + juce::Point<float>(reach, reach), 1.6f, luminance);
        EXPECT_GT(topLeft, bottomRight + 0.25f);
    }
}
} // namespace
