/*
 * Drives a text animation from a 24 Hz timer: each tick advances the scramble sequence built on
 * the caller's texts, and the component repaints only when that tick changed something. Painting
 * draws the sequence's current text centred, in the set colour with the sequence's alpha, so the
 * fade comes from the sequence alone.
 */
#include "AnimationScrambledString.h"

namespace Velnor::Animation
{
// cycleTicks is 144 ticks, which at timerHz 24 gives six seconds per text.
ScrambledString::ScrambledString(const juce::StringArray* texts) : sequence(texts, cycleTicks)
{
    startTimerHz(timerHz);
}

ScrambledString::~ScrambledString()
{
    stopTimer();
}

void ScrambledString::setColour(const juce::Colour& newColour)
{
    colour = newColour;
}

void ScrambledString::setFont(const juce::Font& newFont)
{
    font = newFont;
}

void ScrambledString::setSeed(std::uint32_t seed)
{
    sequence.setSeed(seed);
}

void ScrambledString::paint(juce::Graphics& g)
{
    g.setFont(font);
    g.setColour(colour.withAlpha(sequence.getAlpha()));
    // The text may hold padding zeros not yet revealed; what stands before them is shown.
    g.drawText(juce::String::fromUTF8(sequence.getShownText().c_str()), getLocalBounds().toFloat(),
               juce::Justification::centred, true);
}

void ScrambledString::resized() {}

void ScrambledString::timerCallback()
{
    if (sequence.advance())
        repaint();
}
} // namespace Velnor::Animation
