#include "ScrambleSequence.h"

#include <cmath>
#include <random>

namespace Velnor::Animation
{
// `cycleTicks` is at least 1, so the tick modulo never divides by zero. `fromIndex` starts at the
// last text and `toIndex` at 0, which makes the first cycle go from last to first.
ScrambleSequence::ScrambleSequence(const juce::StringArray* textList, int ticksPerCycle)
    : texts(textList), cycleTicks(juce::jmax(1, ticksPerCycle)),
      fromIndex(textList != nullptr ? textList->size() - 1 : 0)
{
}

char ScrambleSequence::letterFor(int scrambleTick) const
{
    // A fresh generator on each call means the same seed and tick always give the same letter.
    std::minstd_rand generator(seed + static_cast<std::uint32_t>(scrambleTick));
    return static_cast<char>('A' + static_cast<int>(generator() % 26u));
}

void ScrambleSequence::setShownCharacter(int index, char c)
{
    // Ignores out-of-range indices, such as −1 when the old text is empty.
    if (juce::isPositiveAndBelow(index, static_cast<int>(shownText.size())))
        shownText[static_cast<std::size_t>(index)] = c;
}

bool ScrambleSequence::advance()
{
    if (texts == nullptr || texts->isEmpty())
        return false;

    const auto t = tick;
    auto changed = false;

    if (t == 0)
    {
        fromText = (*texts)[fromIndex].toStdString();
        toText = (*texts)[toIndex].toStdString();
        shownText = fromText;
        // A one-letter (or empty) text has no scramble phase; the cut and the change of texts
        // then both fall on the first tick.
        scrambleTicks = juce::jmax(0, static_cast<int>(toText.size()) - 1);
        // The scramble starts at the old text's last character.
        position = static_cast<int>(fromText.size()) - 1;
        changed = true;
    }

    const auto toLength = static_cast<int>(toText.size());

    if (t < scrambleTicks)
    {
        const auto progress = static_cast<float>(t) / static_cast<float>(scrambleTicks);
        // Alpha falls along progress^1.618 from 1 toward 0.444. At progress 0.5 it is 1 − 0.556 ×
        // 0.326 ≈ 0.819.
        alpha = juce::jlimit(0.444f, 1.0f, 1.0f - 0.556f * std::pow(progress, 1.618034f));
        setShownCharacter(position, letterFor(t));
        // Wraps to the end, so a new text longer than the old one keeps cycling backwards through
        // the old length.
        position = position > 0 ? position - 1 : static_cast<int>(fromText.size()) - 1;
        changed = true;
    }
    else
    {
        // A change is reported only on the first tick after the fade, when alpha snaps back to 1.
        changed = changed || alpha != 1.0f;
        alpha = 1.0f;
    }

    if (t == juce::jmax(0, scrambleTicks - 1))
    {
        // Truncates, or pads with NULs, to the new length at the last scramble tick; the reveal
        // then writes from index 0.
        shownText.resize(static_cast<std::size_t>(toLength), '\0');
        position = 0;
    }

    // The reveal runs from tick `toLength` to 2 × `toLength` − 1, one letter per tick. A cycle
    // shorter than that wraps before the reveal is finished.
    if (t > scrambleTicks && t < 2 * toLength)
    {
        setShownCharacter(position, toText[static_cast<std::size_t>(position)]);
        position = (position + 1) % toLength;
        changed = true;
    }

    // The indices move on only after tick 0 has copied the texts, so the next cycle loads the next
    // pair. With three texts the cycles go 2→0, then 0→1.
    if (t == scrambleTicks)
    {
        const auto count = texts->size();
        const auto previousFrom = fromIndex;
        fromIndex = (previousFrom + 1) % count;
        toIndex = (previousFrom + 2) % count;
        changed = true;
    }

    tick = (t + 1) % cycleTicks;
    return changed;
}
} // namespace Velnor::Animation
