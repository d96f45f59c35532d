/*
 * Holds the table of embedded pictures with the size and frame count each is expected to have,
 * finds entries by name, and decodes them into images. It also supplies the pixel measures the
 * artwork tests share. A strip is cut into equal bands from the top by frameOf, and
 * changedPixelsPerStep runs countDifferingPixels over each pair of neighbouring bands.
 * countPrinting and pedalOnRow work together: on each row, ink is counted only within the span of
 * blue paint, so the surface around the pedal is never counted.
 */
#include "ArtworkTestSupport.h"

#include <cstdlib>
#include <stdexcept>

namespace arttest
{
const std::vector<Artwork>& allArtwork()
{
    // Built once, on the first call. The fields are name, bytes, byte count, width, height, frames
    // and frameHeight, and height is frames times frameHeight: the knob is 101 × 138 = 13938 and
    // About is 37 × 240 = 8880.
    static const std::vector<Artwork> all{
        {"background", TsbArtwork::background_png, TsbArtwork::background_pngSize, 1060, 1300, 1, 1300},
        {"footswitch", TsbArtwork::footswitch_png, TsbArtwork::footswitch_pngSize, 126, 484, 4, 121},
        {"led", TsbArtwork::led_png, TsbArtwork::led_pngSize, 32, 128, 4, 32},
        {"knob", TsbArtwork::knob_png, TsbArtwork::knob_pngSize, 134, 13938, 101, 138},
        {"selector", TsbArtwork::selector_png, TsbArtwork::selector_pngSize, 360, 910, 10, 91},
        {"about", TsbArtwork::about_png, TsbArtwork::about_pngSize, 240, 8880, 37, 240},
    };
    return all;
}

const Artwork& artwork(const char* name)
{
    // A linear search that compares the text of each name, not the pointer. A name not in the
    // table throws invalid_argument, with the name as its message.
    for (const auto& art : allArtwork())
        if (juce::String(art.name) == name)
            return art;
    throw std::invalid_argument(name);
}

juce::Image decode(const Artwork& art)
{
    // JUCE finds the format from the bytes and returns an invalid image when they cannot be
    // decoded, so callers check isValid.
    return juce::ImageFileFormat::loadFrom(art.data, static_cast<size_t>(art.size));
}

juce::Image decode(const char* name)
{
    return decode(artwork(name));
}

juce::Image frameOf(const juce::Image& strip, int frames, int index)
{
    // Integer division. For the knob, 13938 / 101 = 138, so frame 2 covers rows 276 to 413. Any
    // rows left over at the bottom belong to no frame.
    const auto h = strip.getHeight() / frames;
    return strip.getClippedImage({0, index * h, strip.getWidth(), h});
}

float luminance(juce::Colour c)
{
    // These are the Rec. 709 luma weights applied to the stored channel values. They sum to 1, so
    // the result lies in 0..1, and alpha is ignored.
    return 0.2126f * c.getFloatRed() + 0.7152f * c.getFloatGreen() + 0.0722f * c.getFloatBlue();
}

int countDifferingPixels(const juce::Image& a, const juce::Image& b, int threshold)
{
    const juce::Image::BitmapData pa(a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pb(b, juce::Image::BitmapData::readOnly);
    auto count = 0;
    // Only the overlap of the two images is compared, so a difference in size adds nothing to the
    // count.
    for (int y = 0; y < std::min(a.getHeight(), b.getHeight()); ++y)
        for (int x = 0; x < std::min(a.getWidth(), b.getWidth()); ++x)
        {
            const auto ca = pa.getPixelColour(x, y);
            const auto cb = pb.getPixelColour(x, y);
            // A pixel counts by its single largest channel difference, and only when it strictly
            // exceeds the threshold: with a threshold of 40, a difference of exactly 40 is not
            // counted.
            const auto d =
                std::max({std::abs(ca.getRed() - cb.getRed()), std::abs(ca.getGreen() - cb.getGreen()),
                          std::abs(ca.getBlue() - cb.getBlue()), std::abs(ca.getAlpha() - cb.getAlpha())});
            if (d > threshold)
                ++count;
        }
    return count;
}

std::vector<int> changedPixelsPerStep(const juce::Image& strip, int frames, int first, int last,
                                      int threshold)
{
    std::vector<int> changes;
    // Gives last - first elements. Frame last + 1 is never read, but last must still be below
    // frames. For example, first 0 and last 100 on the knob compare 100 pairs of neighbouring
    // frames.
    for (int frame = first; frame < last; ++frame)
        changes.push_back(countDifferingPixels(frameOf(strip, frames, frame),
                                               frameOf(strip, frames, frame + 1), threshold));
    return changes;
}

bool isCreamInk(juce::Colour c)
{
    // Nearly opaque, bright in red and green, and with red clearly above blue.
    return c.getAlpha() > 200 && c.getFloatRed() > 0.75f && c.getFloatGreen() > 0.65f &&
           c.getFloatRed() - c.getFloatBlue() > 0.12f;
}

bool isBluePaint(juce::Colour c)
{
    // Only blue against red matters; alpha and green are not looked at.
    return c.getFloatBlue() > c.getFloatRed() + 0.15f;
}

juce::Range<int> pedalOnRow(const juce::Image::BitmapData& face, int y)
{
    auto isPaint = [&face, y](int x) { return isBluePaint(face.getPixelColour(x, y)); };
    // Scans inward from both ends. A row with no paint leaves first at width and stops last at
    // first, so the range is empty.
    auto first = 0;
    while (first < face.width && !isPaint(first))
        ++first;
    auto last = face.width;
    while (last > first && !isPaint(last - 1))
        --last;
    return {first, last};
}

int countPrinting(const juce::Image& face, juce::Rectangle<int> area)
{
    // Clipped to the image first, so every pixel read stays inside it.
    area = area.getIntersection(face.getBounds());
    const juce::Image::BitmapData pixels(face, juce::Image::BitmapData::readOnly);
    auto count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        // The row's painted span is narrowed to the area's columns.
        const auto pedal = pedalOnRow(pixels, y).getIntersectionWith(area.getHorizontalRange());
        for (int x = pedal.getStart(); x < pedal.getEnd(); ++x)
            if (isCreamInk(pixels.getPixelColour(x, y)))
                ++count;
    }
    return count;
}
} // namespace arttest
