/*
 * Checks the channel-selection helpers against tables of inputs and expected results. The helpers
 * covered are: the name for a pair of channels, the row names of a stereo-paired list, the channel
 * bits that result from clicking a row under minimum and maximum limits, and whether a row shows
 * as on. Each table is run in a loop, and the case's text or inputs are streamed into the failure
 * message so a broken row can be told apart.
 */
#include "ChannelSelection.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
// Sets exactly the listed bit indices, so bits({0, 2}) is binary 101; an empty list leaves every
// bit clear.
juce::BigInteger bits(std::initializer_list<int> on)
{
    juce::BigInteger result;
    for (const auto bit : on)
        result.setBit(bit);
    return result;
}
} // namespace

TEST(ChannelSelection, PairNamesSayTheSharedWordsOnce)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* expected;
    };
    // Each row is first name, second name, expected result. For example, "Main Out L" and "Main
    // Mix R" share only the whole word "Main", so the second half keeps "Mix R".
    const Case cases[] = {
        {"Input 1", "Input 2", "Input 1 + 2"},
        {"input 11", "input 12", "input 11 + 12"}, // a number is never split
        {"Left", "Right", "Left + Right"},         // nothing in common
        {"Out 1", "out 2", "Out 1 + 2"},           // case does not matter
        {"Main Out L", "Main Out R", "Main Out L + R"},
        {"Main Out L", "Main Mix R", "Main Out L + Mix R"}, // only whole shared words go
        {"Left", "Left", "Left + Left"},                    // the same word is kept whole
        {"In 1", "In 1", "In 1 + 1"},
        {"Input ", "Input 2", "Input + Input 2"}, // the first name always keeps a character
        {" Mic 1 ", " Mic 2 ", "Mic 1 + 2"},      // blanks around names go
        {"", "Input 2", " + Input 2"},
        {"Input 1", "", "Input 1 + "},
        {"Input 1", "Input", "Input 1 + Input"},
    };

    // The two names follow a failed expectation so the case that broke can be found.
    for (const auto& c : cases)
        EXPECT_EQ(Velnor::ChannelSelection::nameForPair(c.first, c.second), juce::String(c.expected))
            << c.first << " / " << c.second;
}

TEST(ChannelSelection, PairingGivesAnOddLastChannelARowOfItsOwn)
{
    using Velnor::ChannelSelection::pairUp;
    EXPECT_EQ(pairUp({}), juce::StringArray());
    // A single channel stands alone as a row, trimmed of its surrounding blanks.
    EXPECT_EQ(pairUp({" Input 1 "}), juce::StringArray("Input 1"));
    // Three channels give one pair row and a trimmed row for the odd third.
    EXPECT_EQ(pairUp({"Input 1", "Input 2", "Input 3 "}), juce::StringArray("Input 1 + 2", "Input 3"));
    // Pairing goes strictly two by two in list order, so each group of two names is merged on its
    // own.
    EXPECT_EQ(pairUp({"A 1", "A 2", "B 1", "B 2"}), juce::StringArray("A 1 + 2", "B 1 + 2"));
}

// A row is a channel, or in a pair list two channels switched together within halved limits.
TEST(ChannelSelection, TogglingARowKeepsTheCountWithinItsLimits)
{
    // Named flags keep the rowsArePairs column of the table readable.
    constexpr bool channel = false;
    constexpr bool pair = true;
    struct Case
    {
        const char* what;
        bool rowsArePairs;
        juce::BigInteger active;
        int row, minActive, maxActive;
        juce::BigInteger expected;
    };
    // In pair mode row r covers channels 2r and 2r+1, and the limits are halved. For example, with
    // a limit of 2, row 2 is channels 4 and 5, and switching it on pushes out the pair 0 and 1.
    // With single channels at the limit, bits {1, 2} plus row 5 drops the lowest, 1, giving {2,
    // 5}.
    const Case cases[] = {
        {"switch on below the limit", channel, bits({0}), 2, 0, 4, bits({0, 2})},
        {"switch off above the minimum", channel, bits({0, 1}), 1, 1, 4, bits({0})},
        {"the minimum refuses switching off", channel, bits({0, 1}), 1, 2, 4, bits({0, 1})},
        {"the last one stays at minimum 1", channel, bits({3}), 3, 1, 4, bits({3})},
        {"all off at minimum 0", channel, bits({3}), 3, 0, 4, {}},
        {"at the limit the lowest gives way to a higher one", channel, bits({1, 2}), 5, 0, 2, bits({2, 5})},
        {"at the limit the highest gives way to a lower one", channel, bits({3, 4}), 0, 0, 2, bits({0, 3})},
        {"limit of one moves the single channel up", channel, bits({2}), 6, 0, 1, bits({6})},
        {"limit of one moves the single channel down", channel, bits({6}), 2, 0, 1, bits({2})},
        {"limit of zero from nothing", channel, {}, 1, 0, 0, bits({1})},
        {"over the limit already: one gives way", channel, bits({0, 1, 2}), 7, 0, 2, bits({1, 2, 7})},

        {"a pair switches on whole", pair, bits({0, 1}), 1, 0, 8, bits({0, 1, 2, 3})},
        {"one channel on counts as its pair on, and switches off whole", pair, bits({0, 3}), 1, 0, 8,
         bits({0, 1})},
        {"half-on pair switched on elsewhere fills the first", pair, bits({1}), 2, 0, 8, bits({0, 1, 4, 5})},
        {"minimum in channels halves to pairs", pair, bits({0, 1, 2, 3}), 1, 4, 8, bits({0, 1, 2, 3})},
        {"odd minimum rounds down", pair, bits({0, 1, 2, 3}), 1, 3, 8, bits({0, 1})},
        {"limit of two channels is one pair", pair, bits({0, 1}), 2, 0, 2, bits({4, 5})},
        {"channels above the paired range are left alone", pair, bits({300}), 0, 0, 8, bits({0, 1, 300})},
    };

    // Arguments are the current bits, the clicked row, the mode, then minimum and maximum in
    // channels.
    for (const auto& c : cases)
        EXPECT_EQ(
            Velnor::ChannelSelection::rowToggled(c.active, c.row, c.rowsArePairs, c.minActive, c.maxActive),
            c.expected)
            << c.what;
}

TEST(ChannelSelection, APairRowIsOnWhenEitherChannelIs)
{
    using Velnor::ChannelSelection::isRowOn;
    // With channels 1 and 4 on, pair row 0 (channels 0–1) and pair row 2 (channels 4–5) are on,
    // while pair row 1 (channels 2–3) is off.
    const auto channels = bits({1, 4});
    EXPECT_TRUE(isRowOn(channels, 0, true));
    EXPECT_FALSE(isRowOn(channels, 1, true));
    EXPECT_TRUE(isRowOn(channels, 2, true));
    EXPECT_FALSE(isRowOn(channels, 0, false));
    EXPECT_TRUE(isRowOn(channels, 1, false));
    EXPECT_TRUE(isRowOn(channels, 4, false));
}
