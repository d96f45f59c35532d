#pragma once

// Small pixel questions the user-interface tests ask of painted images: where the ink is, how
// much of it there is, and whether a colour is the expected one within rounding.

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <functional>

namespace tsbtest
{
// True when the two colours differ by at most `tolerance` in each of alpha, red, green and
// blue (premultiplied storage rounds translucent colours by a step or two).
inline bool nearlySameColour(juce::Colour a, juce::Colour b, int tolerance = 2)
{
    const auto close = [tolerance](juce::uint8 x, juce::uint8 y)
    { return std::abs(static_cast<int>(x) - static_cast<int>(y)) <= tolerance; };
    return close(a.getAlpha(), b.getAlpha()) && close(a.getRed(), b.getRed()) &&
           close(a.getGreen(), b.getGreen()) && close(a.getBlue(), b.getBlue());
}

// Number of pixels inside `region` for which the predicate holds.
inline int countPixels(const juce::Image& image, juce::Rectangle<int> region,
                       const std::function<bool(juce::Colour)>& predicate)
{
    region = region.getIntersection(image.getBounds());
    int count = 0;
    for (int y = region.getY(); y < region.getBottom(); ++y)
        for (int x = region.getX(); x < region.getRight(); ++x)
            if (predicate(image.getPixelAt(x, y)))
                ++count;
    return count;
}

// Smallest rectangle holding every pixel of `region` whose alpha reaches `minAlpha`; empty
// when there is none.
inline juce::Rectangle<int> inkBounds(const juce::Image& image, juce::Rectangle<int> region,
                                      juce::uint8 minAlpha = 0x40)
{
    region = region.getIntersection(image.getBounds());
    int left = region.getRight(), top = region.getBottom(), right = region.getX(), bottom = region.getY();
    for (int y = region.getY(); y < region.getBottom(); ++y)
        for (int x = region.getX(); x < region.getRight(); ++x)
            if (image.getPixelAt(x, y).getAlpha() >= minAlpha)
            {
                left = juce::jmin(left, x);
                top = juce::jmin(top, y);
                right = juce::jmax(right, x + 1);
                bottom = juce::jmax(bottom, y + 1);
            }
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

inline juce::Rectangle<int> inkBounds(const juce::Image& image, juce::uint8 minAlpha = 0x40)
{
    return inkBounds(image, image.getBounds(), minAlpha);
}
} // namespace tsbtest
