#pragma once

#include <juce_core/juce_core.h>

// The rules behind the channel check lists, kept apart from the list so that they can be
// checked without a device or a display. Channel sets are the device manager's bit masks: bit n
// set means channel n is on.
namespace Velnor::ChannelSelection
{
// One row's name for two neighbouring channels: the first name in full, then what the second
// adds to it. Words the two share are said once ("Input 1", "Input 2" -> "Input 1 + 2"), but a
// word is never cut ("input 11", "input 12" -> "input 11 + 12").
juce::String nameForPair(const juce::String& first, const juce::String& second);

// The rows of a list that offers channels two at a time; an odd last channel gets a row alone.
juce::StringArray pairUp(const juce::StringArray& channelNames);

// The channel set after the user clicked a row: a channel, or in a list of stereo pairs pair p
// (channels 2p and 2p+1, on when either is, switched together). Switching off is refused when it
// would leave fewer than minActive channels on; switching on past maxActive switches another row
// off, the one at the far end of the set from the new one, so that the active channels stay
// together. The limits count channels, so a pair list allows half as many rows. Only the first
// 256 channels are paired; any above stay as they are.
juce::BigInteger rowToggled(const juce::BigInteger& channels, int row, bool rowsArePairs, int minActive,
                            int maxActive);

// Whether the list row shows as ticked.
bool isRowOn(const juce::BigInteger& channels, int row, bool rowsArePairs);
} // namespace Velnor::ChannelSelection
