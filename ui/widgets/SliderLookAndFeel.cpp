/*
 * Paints the labelled slider's horizontal track and thumb, with the coloured part chosen by the
 * layout fixed at construction. A background line across the full width is stroked first. The
 * layout's line goes over it, and the thumb is filled last so that it sits on top.
 */
#include "SliderLookAndFeel.h"

#include "SharedConstantsGraphics.h"
#include "SliderLayout.h"

namespace Velnor
{
SliderLookAndFeel::SliderLookAndFeel(int sliderLayout) : layout(sliderLayout) {}

SliderLookAndFeel::~SliderLookAndFeel() = default;

void SliderLookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height,
                                         float sliderPos, float, float, juce::Slider::SliderStyle,
                                         juce::Slider& slider)
{
    const auto isMix = layout == SliderLayout::mix;
    // The mix track is a third of the height and the others a quarter, capped at 6 pixels. For
    // example, height 15 gives 5 for mix and 3.75 otherwise.
    const auto thickness = juce::jmin(static_cast<float>(height) * (isMix ? 0.333f : 0.25f), 6.0f);
    const auto left = static_cast<float>(x);
    const auto right = static_cast<float>(x + width);
    const auto centreY = static_cast<float>(y) + static_cast<float>(height) * 0.5f;
    const juce::PathStrokeType stroke(thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    const auto line = [&](float from, float to, juce::Colour colour)
    {
        juce::Path path;
        path.startNewSubPath(from, centreY);
        path.lineTo(to, centreY);
        g.setColour(colour);
        g.strokePath(path, stroke);
    };

    line(left, right, slider.findColour(juce::Slider::backgroundColourId));
    switch (layout)
    {
    case SliderLayout::gain:
        line(left, sliderPos, slider.findColour(juce::Slider::trackColourId));
        break;
    case SliderLayout::balance:
        // Balance fills from the thumb to the middle of the track, in blue when the value is left
        // of centre and in rose otherwise.
        line(sliderPos, left + static_cast<float>(width) * 0.5f,
             slider.getValue() < 0.5 ? skyBlueColour : roseColour);
        break;
    case SliderLayout::mix:
    {
        const auto [first, second] = SliderLayout::mixColours(slider.getValue());
        line(left, sliderPos, first);
        line(sliderPos, right, second);
        break;
    }
    default:
        break;
    }

    // The thumb's size comes from the framework's thumb radius, scaled by 1.5 for mix.
    const auto diameter = static_cast<float>(getSliderThumbRadius(slider)) * (isMix ? 1.5f : 1.0f);
    g.setColour(slider.findColour(juce::Slider::thumbColourId));
    g.fillEllipse(juce::Rectangle<float>(diameter, diameter).withCentre({sliderPos, centreY}));
}
} // namespace Velnor
