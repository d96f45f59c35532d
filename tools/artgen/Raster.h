#pragma once

#include "ArtMath.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <thread>
#include <vector>

// Paints a procedurally shaded surface over an image: the shader is evaluated at n x n
// points inside every pixel of the area and the averaged result is laid over what the image
// already holds, so edges come out smooth and fine ridges do not shimmer. Rows are shared out
// among a few threads; shaders are pure functions of the position.
class Raster final
{
public:
    template <typename Shader>
    static void paint(juce::Image& image, juce::Rectangle<int> area, int subsamples, const Shader& shader)
    {
        area = area.getIntersection(image.getBounds());
        if (area.isEmpty())
            return;
        juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readWrite);
        const auto rows = area.getHeight();
        const auto threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
        auto work = [&](int first)
        {
            for (int row = first; row < rows; row += threads)
                paintRow(pixels, area.getX(), area.getRight(), area.getY() + row, subsamples, shader);
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(work, t);
        work(0);
        for (auto& worker : workers)
            worker.join();
    }

private:
    template <typename Shader>
    static void paintRow(juce::Image::BitmapData& pixels, int left, int right, int y, int n,
                         const Shader& shader)
    {
        const auto step = 1.0f / static_cast<float>(n);
        const auto weight = 1.0f / static_cast<float>(n * n);
        for (int x = left; x < right; ++x)
        {
            Rgb sum;
            auto coverage = 0.0f;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                {
                    const auto s = shader(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * step,
                                          static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * step);
                    const auto a = std::clamp(s.alpha, 0.0f, 1.0f);
                    sum = sum + s.colour * a;
                    coverage += a;
                }
            if (coverage <= 0.0f)
                continue;
            sum = sum * weight;
            coverage *= weight;
            auto* p = reinterpret_cast<juce::PixelARGB*>(pixels.getPixelPointer(x, y));
            const auto keep = 1.0f - coverage;
            auto channel = [keep](float painted, juce::uint8 old)
            {
                const auto v = std::clamp(painted, 0.0f, 1.0f) * 255.0f + static_cast<float>(old) * keep;
                return static_cast<juce::uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            };
            p->setARGB(channel(coverage, p->getAlpha()), channel(sum.r, p->getRed()),
                       channel(sum.g, p->getGreen()), channel(sum.b, p->getBlue()));
        }
    }
};
