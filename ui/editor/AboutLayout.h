#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Velnor::Trivane::About
{
// Where the About box puts its parts. All sizes come from a table of layout values drawn at
// interface scale 1 and multiplied by the scale, so the box looks the same at every size.
class Layout final
{
public:
    Layout() = delete;

    // Positions in the table of layout values.
    enum Value
    {
        frameThickness,
        frameInset,
        margin,
        artMargin,
        titleHeight,
        rowHeight,
        creditLineHeight,
        gap,
        valueBoxHeight,
        cornerRadius
    };

    // Positions in the table of areas.
    enum Area
    {
        artArea,
        titleArea,
        versionArea,
        noticesArea,
        formatCreditsArea,
        headingArea,
        namesArea
    };

    // The box's size at interface scale 1.
    static constexpr int baseWidth = 460;
    static constexpr int baseHeight = 350;

    // The layout values at interface scale 1, in the order of Value.
    static juce::Array<float> baseValues();

    // Every value of base multiplied by scale.
    static juce::Array<float> scaled(const juce::Array<float>& base, float scale);

    // The areas of a box with the given bounds, in the order of Area, from scaled values.
    static juce::Array<juce::Rectangle<int>> areasFor(juce::Rectangle<int> bounds,
                                                      const juce::Array<float>& values);
};
} // namespace Velnor::Trivane::About
