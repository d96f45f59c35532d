/*
 * Turns a button's state into the colour and outline of the plate behind it, as plain functions of
 * their inputs, so drawing code only fills the returned path with the returned colour.
 */
#include "ButtonPlate.h"

namespace Velnor::ButtonPlate
{
juce::Colour colour(juce::Colour base, const State& state)
{
    // Saturation and alpha come first, so the contrast and brightening below work on the faded or
    // livelier base; a disabled, unfocused plate starts at 0.9 saturation and half alpha.
    auto result = base.withMultipliedSaturation(state.focused ? 1.3f : 0.9f)
                      .withMultipliedAlpha(state.enabled ? 1.0f : 0.5f);

    // Pressing wins over hovering with the button highlighted.
    if (state.down)
        result = result.contrasting(0.2f);
    else if (state.highlighted)
        result = result.contrasting(0.05f);

    return state.mouseOver ? result.brighter(0.4f) : result;
}

juce::Path outline(juce::Rectangle<float> area, const Edges& joined)
{
    constexpr float cornerSize = 4.0f;
    // A corner stays round only when neither edge meeting at it is joined: a button joined on its
    // left alone keeps just its two right corners round.
    const auto roundTopLeft = !joined.left && !joined.top;
    const auto roundTopRight = !joined.right && !joined.top;
    const auto roundBottomLeft = !joined.left && !joined.bottom;
    const auto roundBottomRight = !joined.right && !joined.bottom;

    juce::Path path;
    path.addRoundedRectangle(area.getX(), area.getY(), area.getWidth(), area.getHeight(), cornerSize,
                             cornerSize, roundTopLeft, roundTopRight, roundBottomLeft, roundBottomRight);
    return path;
}
} // namespace Velnor::ButtonPlate
