#include "Blur.h"

#include <cmath>
#include <vector>

namespace
{
std::vector<float> kernelFor(float sigma)
{
    const auto radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    auto total = 0.0f;
    for (int i = -radius; i <= radius; ++i)
    {
        const auto w = std::exp(-0.5f * static_cast<float>(i * i) / (sigma * sigma));
        kernel[static_cast<std::size_t>(i + radius)] = w;
        total += w;
    }
    for (auto& w : kernel)
        w /= total;
    return kernel;
}

// One pass along rows (stride 1) or columns (stride width) of a planar float image.
void convolve(std::vector<float>& plane, int width, int height, bool alongRows,
              const std::vector<float>& kernel)
{
    const auto radius = static_cast<int>(kernel.size() / 2);
    const auto length = alongRows ? width : height;
    const auto lines = alongRows ? height : width;
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l)
    {
        auto at = [&](int i) -> float&
        {
            const auto index = alongRows ? l * width + i : i * width + l;
            return plane[static_cast<std::size_t>(index)];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        for (int i = 0; i < length; ++i)
        {
            auto sum = 0.0f;
            for (int k = -radius; k <= radius; ++k)
            {
                const auto j = i + k;
                if (j >= 0 && j < length)
                    sum += line[static_cast<std::size_t>(j)] * kernel[static_cast<std::size_t>(k + radius)];
            }
            at(i) = sum;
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
        const juce::Image::BitmapData in(source, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto p = in.getPixelColour(x, y).getPixelARGB();
                const auto i = static_cast<std::size_t>(y * width + x);
                planes[0][i] = p.getAlpha();
                planes[1][i] = p.getRed();
                planes[2][i] = p.getGreen();
                planes[3][i] = p.getBlue();
            }
    }
    const auto kernel = kernelFor(sigma);
    for (auto& plane : planes)
    {
        convolve(plane, width, height, true, kernel);
        convolve(plane, width, height, false, kernel);
    }
    juce::Image result(juce::Image::ARGB, width, height, true);
    juce::Image::BitmapData out(result, juce::Image::BitmapData::writeOnly);
    auto byte = [](float v) { return static_cast<juce::uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto i = static_cast<std::size_t>(y * width + x);
            const auto a = byte(planes[0][i]);
            auto* p = reinterpret_cast<juce::PixelARGB*>(out.getPixelPointer(x, y));
            p->setARGB(a, std::min(a, byte(planes[1][i])), std::min(a, byte(planes[2][i])),
                       std::min(a, byte(planes[3][i])));
        }
    return result;
}

juce::Image Blur::shadow(const juce::Image& source, float sigma, juce::Colour colour,
                         juce::Point<float> offset)
{
    juce::Image silhouette(juce::Image::ARGB, source.getWidth(), source.getHeight(), true);
    {
        juce::Graphics g(silhouette);
        g.setColour(colour);
        g.drawImageAt(source, 0, 0, true);
    }
    juce::Image moved(juce::Image::ARGB, source.getWidth(), source.getHeight(), true);
    {
        juce::Graphics g(moved);
        g.drawImageTransformed(silhouette, juce::AffineTransform::translation(offset.x, offset.y));
    }
    return gaussian(moved, sigma);
}
