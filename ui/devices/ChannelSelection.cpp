#include "ChannelSelection.h"

namespace Velnor::ChannelSelection
{
namespace
{
constexpr int pairedChannels = 256;

juce::BigInteger pairsOf(const juce::BigInteger& channels)
{
    juce::BigInteger pairs;
    const auto considered = channels.getBitRange(0, pairedChannels);
    for (auto channel = considered.findNextSetBit(0); channel >= 0;
         channel = considered.findNextSetBit(channel + 1))
        pairs.setBit(channel / 2);
    return pairs;
}

juce::BigInteger channelsOf(const juce::BigInteger& pairs)
{
    juce::BigInteger channels;
    for (auto pair = pairs.findNextSetBit(0); pair >= 0 && pair < pairedChannels / 2;
         pair = pairs.findNextSetBit(pair + 1))
        channels.setRange(pair * 2, 2, true);
    return channels;
}

// How many leading characters the names have in common, ignoring case. At least the first
// name's last character stays out of it, so the second name's part is never all there is.
int sharedLeadLength(const juce::String& first, const juce::String& second)
{
    const auto limit = juce::jmin(first.length() - 1, second.length());
    auto length = 0;
    while (length < limit && juce::CharacterFunctions::toLowerCase(first[length]) ==
                                 juce::CharacterFunctions::toLowerCase(second[length]))
        ++length;
    return length;
}

// The longest part of text's first `length` characters that ends just after a blank: the
// shared lead is only dropped in whole words, never in the middle of a channel number.
int backToWordStart(const juce::String& text, int length)
{
    while (length > 0 && !juce::CharacterFunctions::isWhitespace(text[length - 1]))
        --length;
    return length;
}

// Which active channel gives way to a new one when no more may be on: the lowest, unless the
// new one lies below it, then the highest.
int channelToGiveWay(const juce::BigInteger& active, int newChannel)
{
    const auto lowest = active.findNextSetBit(0);
    return newChannel > lowest ? lowest : active.getHighestBit();
}

juce::BigInteger toggled(juce::BigInteger active, int channel, int minActive, int maxActive)
{
    const auto numActive = active.countNumberOfSetBits();

    if (active[channel])
    {
        if (numActive > minActive)
            active.clearBit(channel);
        return active;
    }

    if (numActive > 0 && numActive >= maxActive)
        active.clearBit(channelToGiveWay(active, channel));
    active.setBit(channel);
    return active;
}

juce::BigInteger pairToggled(const juce::BigInteger& channels, int pair, int minActive, int maxActive)
{
    auto result = channels;
    result.setRange(0, pairedChannels, false);
    result |= channelsOf(toggled(pairsOf(channels), pair, minActive / 2, maxActive / 2));
    return result;
}
} // namespace

juce::String nameForPair(const juce::String& first, const juce::String& second)
{
    const auto dropped = backToWordStart(first, sharedLeadLength(first, second));
    return first.trim() + " + " + second.substring(dropped).trim();
}

juce::StringArray pairUp(const juce::StringArray& channelNames)
{
    juce::StringArray rows;
    const auto count = channelNames.size();
    for (int left = 0; left < count; left += 2)
    {
        const auto hasPartner = left + 1 < count;
        rows.add(hasPartner ? nameForPair(channelNames[left], channelNames[left + 1])
                            : channelNames[left].trim());
    }
    return rows;
}

juce::BigInteger rowToggled(const juce::BigInteger& channels, int row, bool rowsArePairs, int minActive,
                            int maxActive)
{
    return rowsArePairs ? pairToggled(channels, row, minActive, maxActive)
                        : toggled(channels, row, minActive, maxActive);
}

bool isRowOn(const juce::BigInteger& channels, int row, bool rowsArePairs)
{
    if (!rowsArePairs)
        return channels[row];
    return channels[row * 2] || channels[row * 2 + 1];
}
} // namespace Velnor::ChannelSelection
