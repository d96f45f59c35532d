#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Animation
{
// A block of text lines that scrolls up one pixel per tick at 12 Hz and comes back in from the
// bottom edge once its last line has left the top.
class ScrollingString final : public juce::Component, public juce::Timer
{
public:
    // The lines are not copied: they must outlive the component.
    explicit ScrollingString(const juce::StringArray* lines);
    ~ScrollingString() override;

    void setFont(const juce::Font& newFont);

    // Font height 16 x scale; the owner calls it from its own layout.
    void setScale(float newScale);

    int getOffset() const noexcept { return offset; }
    int getTotalHeight() const noexcept { return totalHeight; }

    // The next offset of a block of totalHeight in a component of the given height.
    static int nextOffset(int offset, int totalHeight, int componentHeight);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

private:
    const juce::StringArray* lines;
    juce::Font font;
    int offset = 0;
    int totalHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ScrollingString)
};
} // namespace Velnor::Animation
