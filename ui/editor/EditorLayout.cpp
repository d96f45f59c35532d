/*
 * Looks up fixed control placements by name (an empty rectangle if none matches), derives the
 * interface scale from a width, and sizes the opening window.
 */
#include "EditorLayout.h"

#include <cmath>

namespace EditorLayout
{
namespace
{
// Far beyond any screen, far below where converting to int would overflow.
constexpr float largestSide = 100000.0f;

int truncatedSide(float product)
{
    if (!(product > 0.0f))
        return 0;
    return static_cast<int>(std::fmin(product, largestSide));
}
} // namespace

juce::Rectangle<int> placementOf(const juce::String& name)
{
    for (const auto& placement : pedalControls)
        if (name == placement.name)
            return placement.bounds;
    return {};
}

float interfaceScaleFor(int width)
{
    return static_cast<float>(width) / static_cast<float>(defaultWidth);
}

juce::Point<int> openingSize(int baseWidth, int baseHeight, float scale)
{
    // A scale below 0.5, or NaN, falls back to 1; truncatedSide then turns a NaN, zero or negative
    // side into 0 and caps the rest.
    if (!(scale >= 0.5f))
        scale = 1.0f;
    return {truncatedSide(static_cast<float>(baseWidth) * scale),
            truncatedSide(static_cast<float>(baseHeight) * scale)};
}
} // namespace EditorLayout
