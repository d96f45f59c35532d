/*
 * Checks the decoded "about" artwork strip of 37 frames. Each step of the run the About box shows
 * must change the picture, and an orange mark must grow toward the frame that is held.
 */
#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace arttest;

constexpr int markFrames = 37;

int orangePixels(const juce::Image& frame)
{
    const juce::Image::BitmapData pixels(frame, juce::Image::BitmapData::readOnly);
    auto count = 0;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            const auto c = pixels.getPixelColour(x, y);
            // A pixel counts as orange when red exceeds 0.5 and also exceeds green by more than
            // 0.25 and blue by more than 0.35.
            if (c.getFloatRed() > 0.5f && c.getFloatRed() - c.getFloatGreen() > 0.25f &&
                c.getFloatRed() - c.getFloatBlue() > 0.35f)
                ++count;
        }
    return count;
}

// The About box plays frames 1 to 36 forward and back: each step of that run must move.
TEST(AboutArtwork, EveryStepOfTheShownRunChangesThePicture)
{
    // Each step must change at least 30 pixels. The failure message names the frame the step
    // starts from.
    const auto changes = changedPixelsPerStep(decode("about"), markFrames, 1, markFrames - 1, 24);
    for (std::size_t step = 0; step < changes.size(); ++step)
        EXPECT_GE(changes[step], 30) << "from frame " << step + 1;
}

TEST(AboutArtwork, MarkBuildsUpToTheFrameThatIsHeld)
{
    const auto strip = decode("about");
    const auto early = orangePixels(frameOf(strip, markFrames, 3));
    const auto middle = orangePixels(frameOf(strip, markFrames, 18));
    const auto held = orangePixels(frameOf(strip, markFrames, markFrames - 1));
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, held);
    // The held frame must have more than 240 × 240 / 10 = 5760 orange pixels.
    EXPECT_GT(held, 240 * 240 / 10);
}
} // namespace
