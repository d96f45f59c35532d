/*
 * Checks that the four embedded faces load as the "Open Sans" family in their named styles, carry
 * a version string starting "Version 3.", set the same text wider with each heavier weight, and
 * draw visible pixels into an image. The tests loop over one table that pairs each shared typeface
 * with a block of raw font bytes. The width test depends on that table being ordered lightest
 * first. The version is read straight from the font bytes by a small TrueType name-table parser,
 * not through the loaded typeface.
 */
#include "SharedConstantsGraphics.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Ties a style name to a shared typeface and to a block of raw font bytes of the given size, so
// that one loop can check both.
struct EmbeddedFace
{
    const char* style;
    const EmbeddedTypeface* typeface;
    const char* data;
    int size;
};

// Lightest first.
const EmbeddedFace faces[] = {
    {"Regular", &typefaceRegular, TsbFonts::OpenSans_400Regular_ttf, TsbFonts::OpenSans_400Regular_ttfSize},
    {"Medium", &typefaceMedium, TsbFonts::OpenSans_500Medium_ttf, TsbFonts::OpenSans_500Medium_ttfSize},
    {"SemiBold", &typefaceSemiBold, TsbFonts::OpenSans_600SemiBold_ttf,
     TsbFonts::OpenSans_600SemiBold_ttfSize},
    {"Bold", &typefaceBold, TsbFonts::OpenSans_700Bold_ttf, TsbFonts::OpenSans_700Bold_ttfSize},
};

// Reads count bytes as one big-endian unsigned number, as TrueType stores its fields: with count 2
// and the bytes 0x01 0x02 it gives 258.
std::uint32_t readBigEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// The version string (name ID 5, Windows platform, UTF-16BE) from a TrueType file's name
// table; empty when the file has none.
juce::String trueTypeVersion(const char* data, int size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // fits guards every read: a header, entry, record or string is read only when all of its bytes
    // lie within size.
    auto fits = [size](std::uint32_t offset, std::uint32_t length)
    { return offset + length <= static_cast<std::uint32_t>(size); };
    if (!fits(0, 12))
        return {};
    // The font header is 12 bytes, and its bytes 4 and 5 hold the number of table-directory
    // entries.
    const auto tableCount = readBigEndian(bytes + 4, 2);
    // Each directory entry is 16 bytes, starting at offset 12: a four-letter tag, a checksum, then
    // the table's offset in bytes 8 to 11.
    for (std::uint32_t t = 0; t < tableCount && fits(12 + 16 * t, 16); ++t)
    {
        const auto* entry = bytes + 12 + 16 * t;
        if (std::memcmp(entry, "name", 4) != 0)
            continue;
        const auto table = readBigEndian(entry + 8, 4);
        if (!fits(table, 6))
            return {};
        // The name table begins with a format, the record count and the offset from the table's
        // start to its string storage.
        const auto recordCount = readBigEndian(bytes + table + 2, 2);
        const auto strings = table + readBigEndian(bytes + table + 4, 2);
        // Each name record is 12 bytes: platform, encoding, language, name ID, length and offset.
        // The first record that matches is returned.
        for (std::uint32_t r = 0; r < recordCount && fits(table + 6 + 12 * r, 12); ++r)
        {
            const auto* record = bytes + table + 6 + 12 * r;
            if (readBigEndian(record, 2) != 3 || readBigEndian(record + 6, 2) != 5)
                continue;
            const auto length = readBigEndian(record + 8, 2);
            const auto offset = strings + readBigEndian(record + 10, 2);
            if (!fits(offset, length))
                return {};
            juce::String text;
            // Each two-byte big-endian unit becomes one character, and an odd last byte is left
            // out.
            for (std::uint32_t i = 0; i + 1 < length; i += 2)
                text += juce::String::charToString(
                    static_cast<juce::juce_wchar>(readBigEndian(bytes + offset + i, 2)));
            return text;
        }
    }
    return {};
}
} // namespace

TEST(EmbeddedTypefaces, AreOpenSansThreeInTheirStyles)
{
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.style);
        const auto& typeface = *face.typeface;
        ASSERT_NE(typeface.get(), nullptr);
        EXPECT_EQ(typeface->getName(), "Open Sans");
        EXPECT_EQ(typeface->getStyle(), face.style);
        EXPECT_TRUE(trueTypeVersion(face.data, face.size).startsWith("Version 3."))
            << trueTypeVersion(face.data, face.size);
    }
}

// Catches swapped font files: each heavier weight sets the same text wider.
TEST(EmbeddedTypefaces, HeavierWeightsSetWiderText)
{
    float previousWidth = 0.0f;
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.style);
        const juce::Font font(*face.typeface);
        // Every face sets the same text at the same height, so only the weight can change the
        // width. The first face only has to exceed zero.
        const auto width = font.withHeight(28.0f).getStringWidthFloat("TRIVANE SKY BISCUIT");
        EXPECT_GT(width, previousWidth);
        previousWidth = width;
    }
}

// The editor draws with the software renderer; this needs no display.
TEST(EmbeddedTypefaces, DrawTextIntoAnImage)
{
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.style);
        juce::Image image(juce::Image::ARGB, 120, 40, true);
        {
            // The Graphics lives only inside this block, so drawing has ended before the pixels
            // are read.
            juce::Graphics g(image);
            g.setColour(juce::Colours::white);
            g.setFont(juce::Font(*face.typeface).withHeight(28.0f));
            g.drawText("Ag", image.getBounds(), juce::Justification::centred, false);
        }
        int lit = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                lit += image.getPixelAt(x, y).getAlpha() > 128 ? 1 : 0;
        EXPECT_GT(lit, 50);
    }
}
