/*
 * Pure functions, one switch on the layout number each, that give the labelled slider and its
 * track painter their per-layout facts: how many labels there are, their texts, where each part
 * sits, how a value becomes text and back, and the mix colours. An unknown layout gets zero
 * labels, no texts, empty bounds, empty text or 0.0. labelTexts must supply at least labelCount
 * texts, so the two change together.
 */
#include "SliderLayout.h"

#include "SharedConstantsControls.h"
#include "SharedConstantsGraphics.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace Velnor::SliderLayout
{
int labelCount(int layout)
{
    switch (layout)
    {
    case gain:
        return 2;
    case balance:
        return 3;
    case mix:
        return 5;
    default:
        return 0;
    }
}

juce::StringArray labelTexts(int layout)
{
    const auto needed = labelCount(layout);
    // The shared set is taken only when the layout indexes one and it holds at least labelCount
    // texts; a shorter set falls back to the texts below.
    if (juce::isPositiveAndBelow(layout, sliderLabelSets.size()) && sliderLabelSets[layout].size() >= needed)
        return sliderLabelSets[layout];

    // The shared label sets define none; a slider without its texts would address labels it
    // does not have.
    switch (layout)
    {
    case gain:
        return {"GAIN", ""};
    case balance:
        return {"BALANCE", "", ""};
    case mix:
        return {"DRY", "WET", "MIX", "", ""};
    default:
        return {};
    }
}

Bounds boundsFor(int layout, juce::Rectangle<int> localBounds)
{
    const auto width = localBounds.getWidth();
    Bounds bounds;
    auto labelArea = localBounds;
    // The slider takes the top 15 pixels of labelArea, so the titles are laid out in what remains.
    // bottomStrip is cut from the full bounds, so it overlaps the lower part of the title area.
    bounds.slider = labelArea.removeFromTop(15);
    auto bottomStrip = localBounds;
    bottomStrip = bottomStrip.removeFromBottom(15);

    switch (layout)
    {
    case gain:
        bounds.labels[0] = labelArea.removeFromLeft(width / 2);
        bounds.labels[1] = labelArea.removeFromLeft(width / 2);
        break;
    case balance:
        bounds.labels[0] = labelArea.removeFromLeft(width / 2);
        bounds.labels[2] = labelArea.removeFromRight(width / 2);
        // A 38-pixel box, 9 pixels in from the right end of the bottom strip.
        bounds.labels[1] = bottomStrip.withTrimmedRight(9).removeFromRight(38);
        break;
    case mix:
        // Mix gives the end titles a quarter of the width each and the middle the rest: width 200
        // gives 50, 100 and 50.
        bounds.labels[0] = labelArea.removeFromLeft(width / 4);
        bounds.labels[1] = labelArea.removeFromRight(width / 4);
        bounds.labels[2] = labelArea;
        bounds.labels[3] = bottomStrip.withTrimmedLeft(15).removeFromLeft(38);
        bounds.labels[4] = bottomStrip.withTrimmedRight(15).removeFromRight(38);
        break;
    default:
        break;
    }
    return bounds;
}

juce::String valueText(int layout, double value)
{
    switch (layout)
    {
    case gain:
        return juce::Decibels::toString(juce::Decibels::gainToDecibels(value));
    case balance:
    {
        // The exact centre shows no number. For example, 0.75 gives 150 - 100 = 50 and shows
        // "50%", while 0.25 gives -50 and also shows "50%" because the sign is dropped.
        if (value == 0.5)
            return {};
        const auto percent = juce::roundToInt(value * 200.0 - 100.0);
        return juce::String(value < 0.5 ? std::abs(percent) : percent) + "%";
    }
    case mix:
        // Example: 0.3 gives 70%.
        return juce::String(juce::roundToInt(100.0 - value * 100.0)) + "%";
    default:
        return {};
    }
}

double valueFromNumber(int layout, int labelIndex, double number)
{
    switch (layout)
    {
    case gain:
        // This inverts the dB text: -6 gives 10^-0.3 ≈ 0.501, and -100 or below gives a gain of 0.
        return number > -100.0 ? std::pow(10.0, number * 0.05) : 0.0;
    case balance:
        // The inverse of the balance percent with its sign kept: 50 gives 0.75 and -50 gives 0.25.
        return (number + 100.0) / 200.0;
    case mix:
        // The text for label 3 reads 100 - value·100, so a number typed there is inverted (70
        // gives 0.3). Any other label takes the number as the value in percent.
        return labelIndex == 3 ? 1.0 - number / 100.0 : number / 100.0;
    default:
        return 0.0;
    }
}

std::pair<juce::Colour, juce::Colour> mixColours(double value)
{
    const auto clamp = [](float x) { return juce::jlimit(0.0f, 1.0f, x); };
    // Example: side 0.5 darkens the grey by 0.5^0.618 ≈ 0.65, and because warming is about 3.32 it
    // blends in 0.5^3.32 = 10 % orange.
    const auto darkening = 1.0f / 1.618034f;
    const auto warming = static_cast<float>(std::log(0.1) / std::log(0.5));
    const auto colourOf = [&](float side)
    {
        side = clamp(side);
        return greyColour.darker(clamp(std::pow(side, darkening)))
            .interpolatedWith(orangeColour, clamp(std::pow(side, warming)));
    };
    const auto p = static_cast<float>(value);
    // The two sides add up to 1, so as one colour warms the other turns back towards grey.
    return {colourOf(p), colourOf(1.0f - p)};
}
} // namespace Velnor::SliderLayout
