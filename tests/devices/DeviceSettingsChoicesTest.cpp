/*
 * Checks the helpers that turn device capabilities into menu choices. Each Choice pairs a shown
 * text with a numeric ID and is compared whole, so both parts are checked. Sample rates are
 * rounded to whole hertz and buffer sizes carry their latency. Device names get IDs counted from
 * one plus a separate no-device item, and small helpers pick button text, decide whether a channel
 * list appears and find a listed identifier.
 */
#include "DeviceSettingsChoices.h"

#include <gtest/gtest.h>

namespace Choices = Velnor::DeviceSettingsChoices;
using Choice = Choices::Choice;

TEST(DeviceSettingsChoices, SampleRatesInWholeHertzWithTheRateAsId)
{
    EXPECT_EQ(Choices::sampleRateChoices({}), std::vector<Choice>{});
    // 88199.6 rounds up to 88200 and 11025.4 down to 11025, and the input order is kept unsorted.
    const auto choices = Choices::sampleRateChoices({44100.0, 48000.0, 88199.6, 11025.4});
    const std::vector<Choice> expected{
        {"44100 Hz", 44100}, {"48000 Hz", 48000}, {"88200 Hz", 88200}, {"11025 Hz", 11025}};
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(Choices::sampleRateText(47999.7), "48000 Hz");
}

TEST(DeviceSettingsChoices, BufferSizesWithTheirLatency)
{
    struct Case
    {
        const char* what;
        juce::Array<int> sizes;
        double rate;
        std::vector<Choice> expected;
    };
    // Latency is size divided by rate, in milliseconds to one decimal. So 64 / 48000 is 1.33 ms,
    // shown as 1.3, and 256 / 44100 is 5.80 ms, shown as 5.8. A rate of 0 is treated as 48000, so
    // 96 samples show 2.0 ms.
    const Case cases[] = {
        {"at 48 kHz",
         {64, 480, 1024},
         48000.0,
         {{"64 samples (1.3 ms)", 64}, {"480 samples (10.0 ms)", 480}, {"1024 samples (21.3 ms)", 1024}}},
        {"at 44.1 kHz", {256}, 44100.0, {{"256 samples (5.8 ms)", 256}}},
        {"no rate reported yet counts as 48 kHz", {96}, 0.0, {{"96 samples (2.0 ms)", 96}}},
        {"nothing offered", {}, 48000.0, {}},
    };

    for (const auto& c : cases)
        EXPECT_EQ(Choices::bufferSizeChoices(c.sizes, c.rate), c.expected) << c.what;
}

TEST(DeviceSettingsChoices, DeviceMenuIdsLeaveRoomForTheNoDeviceItem)
{
    EXPECT_EQ(Choices::noDeviceText(), "<< none >>");
    EXPECT_EQ(Choices::deviceChoices({}), (std::vector<Choice>{{"<< none >>", -1}}));
    // IDs are list position plus one, so a repeated name still gets its own ID; the no-device item
    // comes last with ID -1.
    const std::vector<Choice> expected{{"Out A", 1}, {"Out B", 2}, {"Out A", 3}, {"<< none >>", -1}};
    EXPECT_EQ(Choices::deviceChoices({"Out A", "Out B", "Out A"}), expected);

    // The ID shown for the device the type reports open is that device's item.
    for (const auto index : {0, 2})
        EXPECT_EQ(Choices::idForDeviceIndex(index), expected[static_cast<size_t>(index)].id);
    // An index of -1, no device open, maps to the no-device item's ID.
    EXPECT_EQ(Choices::idForDeviceIndex(-1), Choices::noDeviceId);
}

TEST(DeviceSettingsChoices, ChannelListOnlyWhenThereIsSomethingToPick)
{
    struct Case
    {
        int minWanted, maxWanted, onDevice;
        bool expected;
    };
    // Each row is minimum wanted, maximum wanted, channels on the device, and whether a list is
    // offered. A device with no channels, or one offering fewer than the minimum, gets no list.
    const Case cases[] = {
        {0, 2, 2, true},  {2, 2, 2, false}, // all the device has is required anyway
        {1, 2, 2, true},  {0, 0, 8, false}, // the application wants none
        {0, 2, 0, false}, {3, 8, 2, false},
    };

    for (const auto& c : cases)
        EXPECT_EQ(Choices::offersChannelChoice(c.minWanted, c.maxWanted, c.onDevice), c.expected)
            << c.minWanted << ".." << c.maxWanted << " of " << c.onDevice;
}

TEST(DeviceSettingsChoices, AdvancedButtonSaysWhatAClickDoes)
{
    EXPECT_EQ(Choices::advancedSettingsButtonText(true), "Hide advanced settings...");
    EXPECT_EQ(Choices::advancedSettingsButtonText(false), "Show advanced settings...");
}

TEST(DeviceSettingsChoices, ListedDeviceIdIsItsPositionPlusOne)
{
    const juce::StringArray identifiers{"usb-a", "usb-b", "USB-B"};
    EXPECT_EQ(Choices::idOfListed(identifiers, "usb-a"), 1);
    EXPECT_EQ(Choices::idOfListed(identifiers, "USB-B"), 3); // identifiers are exact
    // An identifier not in the list gives 0, which selects no item.
    EXPECT_EQ(Choices::idOfListed(identifiers, "gone"), 0);
    EXPECT_EQ(Choices::idOfListed(identifiers, ""), 0);
    EXPECT_EQ(Choices::idOfListed({"", "x"}, ""), 0); // no default chosen selects nothing
}
