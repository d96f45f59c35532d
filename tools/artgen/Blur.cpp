/*
 * A Gaussian blur is approximated by three box passes, each first along rows and then along
 * columns, over separate float planes for alpha, red, green and blue. The planes are then written
 * back as ARGB, with each colour clamped to its alpha. `shadow` fills the source's coverage with
 * one colour, moves it, and blurs the moved copy with `gaussian`.
 */
#include "Blur.h"

#include <cmath>
#include <vector>

namespace
{
// Three box blurs in a row come within a few percent of a Gaussian, at a cost that does not
// grow with its width. The radii are the usual choice for three passes of a given sigma.
std::vector<int> boxRadii(float sigma)
{
    constexpr int passes = 3;
    const auto variance = 12.0f * sigma * sigma;
    // `lower` is the largest odd box width not above the ideal width. `wider` counts how many
    // passes use it, and the rest use lower + 2. Widths become radii as (w - 1) / 2. For sigma 2:
    // sqrt(17) floors to 4, which becomes 3; then wider = round(-24 / -16) = 2, giving radii {1,
    // 1, 2}.
    auto lower = static_cast<int>(std::floor(std::sqrt(variance / passes + 1.0f)));
    if (lower % 2 == 0)
        --lower;
    const auto l = static_cast<float>(lower);
    const auto wider =
        std::lround((variance - passes * l * l - 4.0f * passes * l - 3.0f * passes) / (-4.0f * l - 4.0f));
    std::vector<int> radii;
    // For sigma 0 or 0.5, lower is 1 and all three radii are 0, which leaves the image unchanged.
    for (int i = 0; i < passes; ++i)
        radii.push_back(((i < wider ? lower : lower + 2) - 1) / 2);
    return radii;
}

// One box pass along rows (alongRows) or columns of a planar float image; outside is empty.
void boxPass(std::vector<float>& plane, int width, int height, bool alongRows, int radius)
{
    const auto length = alongRows ? width : height;
    const auto lines = alongRows ? height : width;
    // Columns are walked by stepping a whole row width through the plane.
    const auto stride = alongRows ? 1 : width;
    const auto scale = 1.0f / static_cast<float>(2 * radius + 1);
    // The line is copied because the plane is overwritten in place while the running sum still
    // needs the original values behind it.
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l)
    {
        const auto start = alongRows ? l * width : l;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = plane[static_cast<std::size_t>(start + i * stride)];
        auto sum = 0.0f;
        // The sum starts with the first `radius` samples, capped at the line length so a radius
        // wider than the line reads nothing past its end.
        for (int i = 0; i < std::min(radius, length); ++i)
            sum += line[static_cast<std::size_t>(i)];
        // Each step adds the sample entering at i + radius and drops the one leaving at i - radius
        // - 1, so the cost does not depend on the radius.
        for (int i = 0; i < length; ++i)
        {
            if (i + radius < length)
                sum += line[static_cast<std::size_t>(i + radius)];
            if (i - radius - 1 >= 0)
                sum -= line[static_cast<std::size_t>(i - radius - 1)];
            // The divisor is always the full window, so samples beyond the edge count as zero.
            // With radius 1, the first output is (line[0] + line[1]) / 3, which fades the edges
            // towards transparent.
            plane[static_cast<std::size_t>(start + i * stride)] = sum * scale;
        }
    }
}
} // namespace

juce::Image Blur::gaussian(const juce::Image& source, float sigma)
{
    const auto width = source.getWidth();
    const auto height = source.getHeight();
    const auto count = static_cast<std::size_t>(width * height);
    std::vector<float> planes[4];
    for (auto& plane : planes)
        plane.resize(count);
    {
        // Converting first lets every pixel be read as PixelARGB, whatever format the source has.
        const auto argb = source.convertedToFormat(juce::Image::ARGB);
        const juce::Image::BitmapData in(argb, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto* p = reinterpret_cast<const juce::PixelARGB*>(in.getPixelPointer(x, y));
                const auto i = static_cast<std::size_t>(y * width + x);
                // The planes hold JUCE's premultiplied 0–255 values, so blurring each channel
                // alone keeps colour weighted by coverage.
                planes[0][i] = p->getAlpha();
                planes[1][i] = p->getRed();
                planes[2][i] = p->getGreen();
                planes[3][i] = p->getBlue();
            }
    }
    const auto radii = boxRadii(sigma);
    for (auto& plane : planes)
        for (const auto radius : radii)
        {
            boxPass(plane, width, height, true, radius);
            boxPass(plane, width, height, false, radius);
        }
    // The image starts cleared, though every pixel is overwritten below.
    juce::Image result(juce::Image::ARGB, width, height, true);
    juce::Image::BitmapData out(result, juce::Image::BitmapData::writeOnly);
    // This rounds to the nearest byte and clamps the result to 0–255.
    auto byte = [](float v) { return static_cast<juce::uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto i = static_cast<std::size_t>(y * width + x);
            const auto a = byte(planes[0][i]);
            auto* p = reinterpret_cast<juce::PixelARGB*>(out.getPixelPointer(x, y));
            // Rounding can push a colour above its alpha; for example, alpha 99.4 becomes 99 while
            // red 99.6 becomes 100. Clamping to the alpha keeps the pixel a valid premultiplied
            // value.
            p->setARGB(a, std::min(a, byte(planes[1][i])), std::min(a, byte(planes[2][i])),
                       std::min(a, byte(planes[3][i])));
        }
    return result;
}

juce::Image Blur::shadow(const juce::Image& source, float sigma, juce::Colour colour,
                         juce::Point<float> offset)
{
    // The silhouette starts transparent, so only the source's covered pixels receive colour.
    juce::Image silhouette(juce::Image::ARGB, source.getWidth(), source.getHeight(), true);
    {
        juce::Graphics g(silhouette);
        g.setColour(colour);
        // With the fill-alpha flag set, the source's alpha is used as a mask that is filled with
        // `colour`, and its own colours are dropped.
        g.drawImageAt(source, 0, 0, true);
    }
    juce::Image moved(juce::Image::ARGB, source.getWidth(), source.getHeight(), true);
    {
        juce::Graphics g(moved);
        // The copy has the source's size, so any part moved past the edges is cut off before the
        // blur.
        g.drawImageTransformed(silhouette, juce::AffineTransform::translation(offset.x, offset.y));
    }
    // Blurring after the move lets the soft edge spread around the shifted shape.
    return gaussian(moved, sigma);
}
