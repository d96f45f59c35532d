#include "CornerResizerCells.h"

namespace Velnor
{
std::array<juce::Rectangle<float>, 6> cornerResizerCells(int w, int h)
{
    constexpr float gap = 1.618034f;
    const auto width = static_cast<float>(w);
    const auto height = static_cast<float>(h);
    // Below about 3 pixels there is no room for three cells: they shrink to nothing.
    const auto s = juce::jmax(0.0f, (height - 2.0f * gap) / 3.0f);

    // Rectangle::removeFrom... never takes more than what is left, which gives every cell
    // and gap its "at most what remains" size.
    const auto columnWidth = juce::jmin(width, s);
    juce::Rectangle<float> column{width - columnWidth, 0.0f, columnWidth, height};
    const auto top = column.removeFromTop(s);
    column.removeFromTop(gap);
    const auto middleRight = column.removeFromTop(s);
    column.removeFromTop(gap);
    const auto corner = column.removeFromTop(s);

    const auto rowHeight = juce::jmin(height, s);
    juce::Rectangle<float> row{0.0f, height - rowHeight, width, rowHeight};
    const auto left = row.removeFromLeft(s);
    row.removeFromLeft(gap);
    const auto bottomMiddle = row.removeFromLeft(s);

    const auto w1 = (width - columnWidth) - juce::jmin(width - columnWidth, gap);
    const auto h1 = (height - rowHeight) - juce::jmin(height - rowHeight, gap);
    const auto middleWidth = juce::jmin(w1, s);
    const auto middleHeight = juce::jmin(h1, s);
    const juce::Rectangle<float> middle{w1 - middleWidth, h1 - middleHeight, middleWidth, middleHeight};

    return {top, middleRight, corner, left, bottomMiddle, middle};
}
} // namespace Velnor
