#pragma once

#include "PedalFacePlacements.h"

#include <juce_graphics/juce_graphics.h>

// The editor's geometry: the pedal artwork is laid out once at twice the default size and
// scaled by transforms, so these numbers never change with the window's size.
namespace EditorLayout
{
constexpr int defaultWidth = 530;
constexpr int defaultHeight = 650;
// The artwork container, in artwork pixels.
constexpr int artworkWidth = PedalFacePlacements::faceWidth;
constexpr int artworkHeight = PedalFacePlacements::faceHeight;
constexpr int minimumWidth = 375;
constexpr int minimumHeight = 460;
constexpr int maximumWidth = 1060;
constexpr int maximumHeight = 1300;

// Width over height, computed in single precision as the constrainer is given it.
constexpr float aspectRatio = static_cast<float>(defaultWidth) / static_cast<float>(defaultHeight);

// Where each pedal control sits in the artwork container (its pixel coordinates).
using PedalFacePlacements::Placement;
inline const auto& pedalControls = PedalFacePlacements::controls;

// The placement of the named control; empty bounds for an unknown name.
juce::Rectangle<int> placementOf(const juce::String& name);

// The header and settings strips at interface scale 1, before their scale transform; the
// settings strip overlaps the header's bottom row.
inline const juce::Rectangle<int> headerStrip{0, 0, defaultWidth, 30};
inline const juce::Rectangle<int> settingsStrip{0, 29, defaultWidth, 31};

// The interface scale of an editor this wide.
float interfaceScaleFor(int width);

// The size an editor opens at: the default size times the kept interface scale (products in
// single precision, truncated), or the default size itself for a scale below 0.5 or one that is
// not a number. The result is kept within what a window can be, whatever a settings file or a
// host's saved state held.
juce::Point<int> openingSize(int baseWidth, int baseHeight, float scale);
} // namespace EditorLayout
