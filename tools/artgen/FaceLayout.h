#pragma once

#include "ArtMath.h"
#include "PedalFacePlacements.h"

#include <juce_graphics/juce_graphics.h>

// Where the editor places the pedal's controls on the 1060 x 1300 face, and the size of each
// film strip's frame. The face's printing is laid out around these boxes.
namespace FaceLayout
{
using PedalFacePlacements::faceHeight;
using PedalFacePlacements::faceWidth;

using PedalFacePlacements::led;
using PedalFacePlacements::levelKnob;
using PedalFacePlacements::selector;
using PedalFacePlacements::sustainKnob;
using PedalFacePlacements::toneKnob;

inline constexpr int knobFrames = 101;
inline constexpr int selectorFrames = 10;
inline constexpr int footswitchFrames = 4;
inline constexpr int ledFrames = 4;
inline const juce::Rectangle<int> knobFrame{0, 0, 134, 138};
inline const juce::Rectangle<int> selectorFrame{0, 0, 360, 91};
inline const juce::Rectangle<int> footswitchFrame{0, 0, 126, 121};
inline const juce::Rectangle<int> ledFrame{0, 0, 32, 32};

inline constexpr int markFrames = 37;
inline const juce::Rectangle<int> markFrame{0, 0, 240, 240};

// The knobs sweep 300 degrees, from 150 degrees left of straight up to 150 degrees right.
inline constexpr float knobSweepDegrees = 300.0f;

// Step `step` of `steps` equal steps across the sweep, in radians clockwise from straight up.
// The knob's frames and the ticks printed round it both take their angles from here, so every
// tick meets a pointer position.
inline float knobAngle(int step, int steps)
{
    const auto degrees =
        -0.5f * knobSweepDegrees + knobSweepDegrees * static_cast<float>(step) / static_cast<float>(steps);
    return degrees * pi / 180.0f;
}

// Centre of a knob inside its frame.
inline juce::Point<float> knobCentreInFrame()
{
    return knobFrame.toFloat().getCentre();
}
} // namespace FaceLayout
