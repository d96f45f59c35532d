#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where each pedal control sits on the 1060 x 1300 face, in artwork pixels. The artwork is
// drawn around these places and the editor puts its film strips on them, so both read them
// from here.
namespace PedalFacePlacements
{
constexpr int faceWidth = 1060;
constexpr int faceHeight = 1300;

inline const juce::Rectangle<int> footswitch{478, 928, 126, 121};
inline const juce::Rectangle<int> led{401, 448, 32, 32};
inline const juce::Rectangle<int> sustainKnob{250, 286, 134, 138};
inline const juce::Rectangle<int> toneKnob{473, 286, 134, 138};
inline const juce::Rectangle<int> levelKnob{692, 286, 134, 138};
// One pixel wider than the selector's 360-pixel frames.
inline const juce::Rectangle<int> selector{358, 820, 361, 91};

struct Placement
{
    const char* name;
    juce::Rectangle<int> bounds;
};

// Named as the editor names the components it places there.
inline const std::array<Placement, 6> controls{{
    {"onSwitch_", footswitch},
    {"onBypassled_", led},
    {"sustainKnob_", sustainKnob},
    {"toneKnob_", toneKnob},
    {"levelKnob_", levelKnob},
    {"scaleKnob_", selector},
}};
} // namespace PedalFacePlacements
