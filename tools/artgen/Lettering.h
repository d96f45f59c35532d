#pragma once

#include <juce_graphics/juce_graphics.h>

// Text of the artwork as outlines in the embedded Open Sans, placed by the extent of its ink
// rather than by font metrics, so capitals sit exactly where the layout wants them.
class Lettering final
{
public:
    enum class Weight
    {
        regular,
        semiBold,
        bold
    };

    static juce::Font font(Weight weight, float height, float extraKerning = 0.0f);

    // The text's outline with its ink centred on the point.
    static juce::Path centred(const juce::String& text, const juce::Font& font, juce::Point<float> centre);

    // The text's outline with its ink's left edge and vertical centre on the point.
    static juce::Path leftAligned(const juce::String& text, const juce::Font& font,
                                  juce::Point<float> leftCentre);

    // Screen-printed ink: a thin dark rim under the fill, as silk-screened lettering on a
    // lacquered face shows at its edges.
    static void print(juce::Graphics& g, const juce::Path& text, juce::Colour fill, juce::Colour rim,
                      float rimWidth);
};
