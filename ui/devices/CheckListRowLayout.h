#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the parts of a check-list row go: a tick column as wide as the row is high, its box
// three quarters of the row high and standing at the column's right edge, then the name after
// a small gap.
namespace Velnor::CheckListRowLayout
{
// The width of the tick column; clicks left of it switch the item.
int tickColumnWidth(int rowHeight);

juce::Rectangle<float> tickBox(int tickColumn, int rowHeight);
juce::Rectangle<int> nameArea(int tickColumn, int rowWidth, int rowHeight);

// The name's font height, in proportion to the row.
float nameFontHeight(int rowHeight);

// The height of a list showing `rows` rows of rowHeight inside an outline of the given thickness.
int listHeight(int rows, int rowHeight, int outlineThickness);
} // namespace Velnor::CheckListRowLayout
