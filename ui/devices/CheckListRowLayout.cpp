/*
 * Check-list row geometry as arithmetic on plain numbers, needing no list.
 */
#include "CheckListRowLayout.h"

namespace Velnor::CheckListRowLayout
{
namespace
{
constexpr int gapAfterTick = 5;
constexpr float tickBoxShare = 0.75f;
} // namespace

int tickColumnWidth(int rowHeight)
{
    return rowHeight;
}

juce::Rectangle<float> tickBox(int tickColumn, int rowHeight)
{
    const auto side = tickBoxShare * static_cast<float>(rowHeight);
    const auto top = (static_cast<float>(rowHeight) - side) / 2.0f;
    // Row height 20: side 15, top 2.5, left at tickColumn - 15, so the box ends at the column's
    // right edge.
    return {static_cast<float>(tickColumn) - side, top, side, side};
}

juce::Rectangle<int> nameArea(int tickColumn, int rowWidth, int rowHeight)
{
    const auto left = tickColumn + gapAfterTick;
    return {left, 0, rowWidth - left, rowHeight};
}

float nameFontHeight(int rowHeight)
{
    return 0.6f * static_cast<float>(rowHeight);
}

int listHeight(int rows, int rowHeight, int outlineThickness)
{
    // The outline counts twice, top and bottom: 3 rows of 20 with outline 1 give 62.
    return rows * rowHeight + 2 * outlineThickness;
}
} // namespace Velnor::CheckListRowLayout
