/*
 * Checks each embedded picture against its table entry in three ways. First, the raw PNG header
 * must state the laid-out width and height, 8-bit depth and palette colour type. Second, decoding
 * must give an image of that size that divides into whole frames of frameHeight. Third, the
 * background and About pictures must be fully opaque, while every frame of the four control strips
 * must fade to an alpha below 64 at its border. The helpers read a big-endian field and scan alpha
 * values.
 */
#include "ArtworkTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace
{
using namespace arttest;

// PNG stores integers with the most significant byte first: bytes 00 00 04 24 read as 1060.
std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Largest alpha (0..255) on the outermost rows and columns of the image.
int largestAlphaOnBorder(const juce::Image& image)
{
    // Covers the top and bottom rows, then the left and right columns; corner pixels are read
    // twice, which does not change the maximum. It expects an image of at least 1 × 1.
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    auto largest = 0;
    const auto w = image.getWidth();
    const auto h = image.getHeight();
    for (int x = 0; x < w; ++x)
        largest = std::max({largest, int{pixels.getPixelColour(x, 0).getAlpha()},
                            int{pixels.getPixelColour(x, h - 1).getAlpha()}});
    for (int y = 0; y < h; ++y)
        largest = std::max({largest, int{pixels.getPixelColour(0, y).getAlpha()},
                            int{pixels.getPixelColour(w - 1, y).getAlpha()}});
    return largest;
}

int smallestAlpha(const juce::Image& image)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    // Starts from full opacity, so a result of 255 means no pixel is even partly transparent.
    auto smallest = 255;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            smallest = std::min(smallest, int{pixels.getPixelColour(x, y).getAlpha()});
    return smallest;
}

TEST(EmbeddedArtwork, EveryPictureIsAnEightBitPalettePngOfItsLaidOutSize)
{
    for (const auto& art : allArtwork())
    {
        SCOPED_TRACE(art.name);
        // Makes the reads up to byte 25 stay inside the data. 33 bytes are the 8-byte signature
        // plus a whole IHDR chunk: 4 bytes of length, 4 of type, 13 of data and 4 of CRC.
        ASSERT_GT(art.size, 33);
        const auto* bytes = reinterpret_cast<const unsigned char*>(art.data);
        EXPECT_EQ(0, std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8));
        // The fields below sit at fixed offsets only when IHDR is the first chunk. ASSERT returns
        // from the whole test, so the pictures after this one go unchecked.
        ASSERT_EQ(0, std::memcmp(bytes + 12, "IHDR", 4));
        // Width sits at offset 16 and height at offset 20 inside IHDR.
        EXPECT_EQ(bigEndian32(bytes + 16), static_cast<std::uint32_t>(art.width));
        EXPECT_EQ(bigEndian32(bytes + 20), static_cast<std::uint32_t>(art.height));
        EXPECT_EQ(bytes[24], 8) << "bit depth";
        EXPECT_EQ(bytes[25], 3) << "colour type (3: palette)";
    }
}

TEST(EmbeddedArtwork, EveryStripDecodesIntoWholeFramesOfTheSizeTheWidgetsDraw)
{
    for (const auto& art : allArtwork())
    {
        SCOPED_TRACE(art.name);
        const auto image = decode(art);
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.getWidth(), art.width);
        EXPECT_EQ(image.getHeight(), art.height);
        // Makes frameOf's integer division leave no rows out.
        EXPECT_EQ(image.getHeight() % art.frames, 0);
        EXPECT_EQ(image.getHeight() / art.frames, art.frameHeight);
    }
}

// The face and the About artwork are whole pictures; the controls' frames are laid over the
// face, so each part and its shadow must end inside its frame, or the editor shows a cut edge.
TEST(EmbeddedArtwork, FacePicturesAreOpaqueAndControlFramesFadeOutBeforeTheirEdges)
{
    EXPECT_EQ(smallestAlpha(decode("background")), 255);
    EXPECT_EQ(smallestAlpha(decode("about")), 255);
    // Only the strips laid over the face; each frame is checked and traced on its own.
    for (const auto* name : {"knob", "footswitch", "led", "selector"})
    {
        const auto& art = artwork(name);
        const auto strip = decode(art);
        for (int frame = 0; frame < art.frames; ++frame)
        {
            SCOPED_TRACE(juce::String(name) + " frame " + juce::String(frame));
            // 64 out of 255, so a faint shadow may reach the edge but nothing solid may.
            EXPECT_LT(largestAlphaOnBorder(frameOf(strip, art.frames, frame)), 64);
        }
    }
}
} // namespace
