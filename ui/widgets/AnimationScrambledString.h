#pragma once

#include "ScrambleSequence.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Animation
{
// Cycles through texts at 24 Hz, one text every six seconds: the shown text dissolves into
// random capitals while it fades, then the next text appears letter by letter.
class ScrambledString final : public juce::Component, public juce::Timer
{
public:
    // The texts are not copied: they must outlive the component. At least one text is needed.
    explicit ScrambledString(const juce::StringArray* texts);
    ~ScrambledString() override;

    // Nothing shows until a colour is set (the colour starts transparent).
    void setColour(const juce::Colour& newColour);
    void setFont(const juce::Font& newFont);

    // Seeds the scramble letters (for repeatable pictures).
    void setSeed(std::uint32_t seed);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

private:
    static constexpr int timerHz = 24;
    static constexpr int cycleTicks = 144; // six seconds per text

    ScrambleSequence sequence;
    juce::Colour colour{0x00000000};
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ScrambledString)
};
} // namespace Velnor::Animation
