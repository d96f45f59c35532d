#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Where a slider's value bubble goes, worked out as the framework places it, so that a slider
// near the window's edge can offer only the sides on which its bubble stays whole. Placements are
// juce::BubbleComponent's flags (above, below, left, right).
namespace Velnor::BubblePlacement
{
// The framework's slider bubble keeps its content this far from its own edges and draws its
// arrow this long, pointing at the slider from that distance.
constexpr int distanceFromTarget = 15;
constexpr int arrowLength = 10;

// The content of the framework's slider bubble for this text in this font.
juce::Point<int> contentSizeFor(const juce::Font& font, const juce::String& text);

// The bubble's bounds when placed on one side of the target (a single placement flag), in the
// target's coordinates: centred along that side, as the framework places it.
juce::Rectangle<int> boundsFor(juce::Rectangle<int> target, juce::Point<int> contentSize, int placement);

// The placements to offer for a bubble that must stay whole inside area: those of preferred that
// keep it inside; when none does, the other sides that do; when no side does, preferred.
int placementsInside(juce::Rectangle<int> target, juce::Point<int> contentSize, juce::Rectangle<int> area,
                     int preferred);
} // namespace Velnor::BubblePlacement
