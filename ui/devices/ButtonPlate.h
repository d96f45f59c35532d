#pragma once

#include <juce_graphics/juce_graphics.h>

// The plate behind the device panel's buttons, worked out from the button's state so that it
// can be checked without a button.
namespace Velnor::ButtonPlate
{
struct State final
{
    bool focused = false;
    bool enabled = true;
    bool down = false;
    bool highlighted = false;
    bool mouseOver = false;
};

// The plate's colour: livelier with keyboard focus, faded when disabled, contrasted while
// pressed (more) or highlighted (less), and brighter under the mouse.
juce::Colour colour(juce::Colour base, const State& state);

// Which edges the button shares with a neighbour (juce::Button's connected edges).
struct Edges final
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

// The plate's outline inside `area`: corners of 4, except where either edge meeting at the
// corner joins a neighbour, so that joined buttons read as one bar.
juce::Path outline(juce::Rectangle<float> area, const Edges& joined);
} // namespace Velnor::ButtonPlate
