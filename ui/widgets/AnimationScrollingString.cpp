/*
 * Scrolls a block of lines upward: a 12 Hz timer moves the offset through nextOffset and repaints,
 * and paint stacks the lines from that offset. setScale sets the font height and derives
 * totalHeight from it, so it must come after setFont; a later setFont changes the height without
 * updating totalHeight.
 */
#include "AnimationScrollingString.h"

namespace Velnor::Animation
{
ScrollingString::ScrollingString(const juce::StringArray* textLines) : lines(textLines)
{
    startTimerHz(12);
}

ScrollingString::~ScrollingString()
{
    stopTimer();
}

void ScrollingString::setFont(const juce::Font& newFont)
{
    font = newFont;
}

void ScrollingString::setScale(float newScale)
{
    font.setHeight(16.0f * newScale);
    // With no lines the block height is 0.
    const auto lineCount = lines != nullptr ? lines->size() : 0;
    totalHeight = juce::roundToInt(static_cast<float>(lineCount) * font.getHeight());
}

// Moves up one pixel until the block is wholly above the top, then restarts at the bottom edge.
// For a block of 48 in a component of 100: 0, -1, … -48, then 100. With a block of 0, the offset
// counts down from the component height to 0 and jumps back.
int ScrollingString::nextOffset(int currentOffset, int blockHeight, int componentHeight)
{
    return currentOffset > -blockHeight ? currentOffset - 1 : componentHeight;
}

void ScrollingString::paint(juce::Graphics& g)
{
    if (lines == nullptr)
        return;

    g.setFont(font);
    g.setColour(juce::Colours::white.darker(0.1f));

    auto y = offset;
    auto remaining = totalHeight;
    for (const auto& line : *lines)
    {
        // Each line gets the font height truncated to whole pixels, but no more than what is left
        // of totalHeight. Before setScale, totalHeight is 0, so every line gets height 0.
        const auto h = juce::jmin(remaining, static_cast<int>(font.getHeight()));
        g.drawText(line, 0, y, getWidth(), h, juce::Justification::centred, true);
        y += h;
        remaining -= h;
    }
}

void ScrollingString::resized() {}

void ScrollingString::timerCallback()
{
    offset = nextOffset(offset, totalHeight, getHeight());
    repaint();
}
} // namespace Velnor::Animation
