#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>

namespace Velnor::Animation
{
// The text cycle of the scrambled-text animation, one step per timer tick. Each cycle replaces
// one text by the next: the shown text is overwritten from its end with random capitals while
// it fades, cut to the new text's length, then the new text is revealed letter by letter from
// the left. The first cycle goes from the last text to the first.
//
// The random letters come from a generator seeded anew on every scramble tick from the seed
// and the tick, so every cycle scrambles alike and a given seed always gives the same letters.
class ScrambleSequence final
{
public:
    // The texts are not copied: they must outlive the sequence.
    explicit ScrambleSequence(const juce::StringArray* texts, int cycleTicks = 144);

    void setSeed(std::uint32_t newSeed) noexcept { seed = newSeed; }

    // One tick; answers whether the shown text or its opacity changed.
    bool advance();

    const std::string& getShownText() const noexcept { return shownText; }
    float getAlpha() const noexcept { return alpha; }
    int getTick() const noexcept { return tick; }

    // The capital letter the scramble writes at the given tick.
    char letterFor(int scrambleTick) const;

private:
    const juce::StringArray* texts;
    int cycleTicks;
    std::uint32_t seed = 0;
    float alpha = 1.0f;
    int fromIndex = 0;
    int toIndex = 0;
    int tick = 0;
    int scrambleTicks = 0;
    int position = 0;
    std::string fromText, toText, shownText;

    void setShownCharacter(int index, char c);
};
} // namespace Velnor::Animation
