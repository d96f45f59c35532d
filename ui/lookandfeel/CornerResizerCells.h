#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace Velnor
{
// The six cells of the dotted corner resizer in a w x h box, before the drawing shrinks them
// to 0.8 about the origin: three down the right-hand column (top to bottom), two along the
// bottom row (left to right, the row's third cell being the column's last) and the one in the
// middle of the triangle. The cell size comes from the height alone, so that a resizer keeps
// its dots square when its box is not.
std::array<juce::Rectangle<float>, 6> cornerResizerCells(int w, int h);
} // namespace Velnor
