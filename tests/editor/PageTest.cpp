/*
 * Tests the page in the header: its two channel buttons A and B, and the copy button between them.
 * Each test builds a Page on the fixture's processor and drives it by clicks or toggle changes.
 * The checks come after tsbtest::deliverPostedMessages, so any work a click posts to the message
 * thread has already run. The tests cover the buttons' radio behaviour, the direction and reach of
 * a copy, the layout and the letters' colours.
 */
#include "PanelTestSupport.h"

#include "PixelChecks.h"

namespace
{
using namespace paneltest;
using Page = Velnor::Page<Processor>;

class PageTest : public PanelTest
{
protected:
    // Channel values stored in program 0, eight to a channel; the tests compare whole channels
    // through this.
    std::array<float, 8> values(int channel) const
    {
        return processor->programs[0].channelValues(static_cast<size_t>(channel));
    }
};

TEST_F(PageTest, StartsWithTheActiveChannelOnAndFormsARadioPair)
{
    // The page is built after this, so its first button states come from the program's active
    // channel.
    processor->programs[0].activeChannel = 1;
    Page page(*processor);

    EXPECT_EQ(page.channelButtons[0]->getButtonText(), "A");
    EXPECT_EQ(page.channelButtons[1]->getButtonText(), "B");
    EXPECT_EQ(page.channelButtons[1]->getName(), "B");
    EXPECT_FALSE(page.channelButtons[0]->getToggleState());
    EXPECT_TRUE(page.channelButtons[1]->getToggleState());

    // Turning A on turns B off, because the two form a radio pair.
    page.channelButtons[0]->triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_TRUE(page.channelButtons[0]->getToggleState());
    EXPECT_FALSE(page.channelButtons[1]->getToggleState());
}

TEST_F(PageTest, CopyGoesFromTheChannelThatIsOnIntoTheOtherOnly)
{
    // The channels differ in the first value and in the last one, oversampling.
    processor->toneParam->setValueNotifyingHost(0.11f);
    *processor->oversamplingParam = 3;
    ASSERT_NE(values(1)[Index::oversampling], values(0)[Index::oversampling]);
    // A path on B shows that a copy moves values only and leaves the preset path in place.
    processor->programs[0].presetPath[1] = "B preset.vtsbp";
    const auto a = values(0);
    Page page(*processor);
    HostRecorder host(*processor);
    // Cleared here so the final check shows that the copy did not ask for the controls to refresh.
    processor->controlsNeedRefresh = false;

    page.copyButton->triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    // B now holds A's values, and the host heard neither a parameter change nor an update.
    EXPECT_EQ(values(1), a);
    EXPECT_EQ(processor->programs[0].presetPath[1], "B preset.vtsbp");
    EXPECT_TRUE(host.parameterChanges.empty());
    EXPECT_TRUE(host.displayUpdates.empty());
    EXPECT_FALSE(processor->controlsNeedRefresh);

    // With B on the copy runs the other way.
    processor->programs[0].values[1][Index::tone] = 0.99f;
    // B is now on, so the next copy reads B and writes into A.
    page.channelButtons[1]->setToggleState(true, juce::sendNotification);
    page.copyButton->triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_FLOAT_EQ(values(0)[Index::tone], 0.99f);
    // Copying into A changes only its stored values; the live tone stays at what the parameter was
    // given.
    EXPECT_NEAR(live(Index::tone), 0.11f, 1e-5f);
}

// After a host program change to a program whose channel B is active the page still shows A
// (it follows clicks only), so the copy goes from A into B, the active channel, without
// touching the live parameters.
TEST_F(PageTest, CopyFollowsTheButtonsNotTheProgram)
{
    Page page(*processor);
    processor->programs[3].activeChannel = 1;
    processor->programs[3].values[0][Index::level] = 0.05f;
    processor->setCurrentProgram(3);
    const auto liveLevel = live(Index::level);

    page.copyButton->triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_TRUE(page.channelButtons[0]->getToggleState());
    // The copy wrote into program 3, the current program, not program 0.
    EXPECT_FLOAT_EQ(processor->programs[3].values[1][Index::level], 0.05f);
    EXPECT_FLOAT_EQ(live(Index::level), liveLevel);
}

TEST_F(PageTest, ButtonsAreLaidOutFromTheLeft)
{
    Page page(*processor);
    // 127 wide, the width the header gives its page.
    page.setBounds(0, 0, 127, 30);

    // A spans 0 to 30, the copy button 30 to 42 (12 wide) and B 42 to 72, which leaves the rest of
    // the 127 empty.
    EXPECT_EQ(page.channelButtons[0]->getBounds(), juce::Rectangle<int>(0, 0, 30, 30));
    EXPECT_EQ(page.copyButton->getBounds(), juce::Rectangle<int>(30, 0, 12, 30));
    EXPECT_EQ(page.channelButtons[1]->getBounds(), juce::Rectangle<int>(42, 0, 30, 30));
}

TEST_F(PageTest, ChannelLettersAreWhiteWhenOnAndDimWhenOff)
{
    Page page(*processor);
    page.setBounds(0, 0, 127, 30);
    // Rendered at scale 2, so page coordinates double: A's button covers image x 0 to 60 and B's
    // covers 84 to 144.
    const auto image = tsbtest::renderComponent(page, 2.0f);
    tsbtest::saveArtefact(image, "panels-page");

    // The ink of a letter: its most opaque pixel.
    const auto ink = [&image](juce::Rectangle<int> area)
    {
        // Starting fully transparent means an area with nothing drawn returns a transparent
        // colour, which fails both colour checks.
        juce::Colour best(0x00000000);
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt(x, y).getAlpha() > best.getAlpha())
                    best = image.getPixelAt(x, y);
        return best;
    };

    EXPECT_TRUE(tsbtest::nearlySameColour(ink({0, 0, 60, 60}), juce::Colours::white))
        << ink({0, 0, 60, 60}).toString();
    // Letter B is off, so its ink must match the dim colour rather than white.
    EXPECT_TRUE(tsbtest::nearlySameColour(ink({84, 0, 60, 60}), juce::Colour(0xff6e6d6d)))
        << ink({84, 0, 60, 60}).toString();
    // No background behind the letters.
    EXPECT_EQ(image.getPixelAt(2, 2).getAlpha(), 0);
}
} // namespace
