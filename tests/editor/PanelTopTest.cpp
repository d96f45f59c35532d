#include "PanelTestSupport.h"

#include "MouseActions.h"
#include "PixelChecks.h"

namespace
{
using namespace paneltest;
using Rect = juce::Rectangle<int>;

// A missing component yields a rectangle that no real bounds can equal, so the test fails instead
// of dereferencing null.
Rect boundsOf(const juce::Component* component)
{
    return component != nullptr ? component->getBounds() : Rect(-1, -1, 0, 0);
}

class PanelTopTest : public PanelTest
{
protected:
    juce::TextButton& channelButton(int channel)
    {
        return *top().page->channelButtons[static_cast<size_t>(channel)];
    }

    // Gives channel B of the current program its own values and preset, as an earlier session
    // would have left them.
    void prepareChannelB()
    {
        auto& program = processor->programs[0];
        const std::array<float, ProgramRecord::numValues> channelB{0.0f, 0.25f, 5.0f / 9.000001f, 0.9f, 0.1f,
                                                                   0.2f, 0.3f,  2.0f / 3.000001f};
        // Writes channel B's values one by one into program 0; the tests expect them to set the
        // type to index 5 and oversampling to index 2.
        for (size_t i = 0; i < channelB.size(); ++i)
            program.values[1][i] = channelB[i];
        // The file is written as well, so the preset list can find it and show "B side" when B is
        // active.
        program.presetPath[1] = presetFolder().getChildFile("B side.vtsbp").getFullPathName();
        writePresetFile(presetFolder().getChildFile("B side.vtsbp"), {});
        // This file lets the list show A's preset name after switching back to A.
        writePresetFile(presetFolder().getChildFile("V1 TRI REF Earth Movement.vtsbp"), {});
    }
};

TEST_F(PanelTopTest, HeaderLaysOutItsPartsFromLeftToRight)
{
    auto& header = top();

    EXPECT_EQ(header.getComponentID(), "TOP");
    EXPECT_EQ(header.getBounds(), Rect(0, 0, 530, 30));
    EXPECT_EQ(header.logoButton->getBounds(), Rect(0, 0, 30, 30));
    EXPECT_EQ(header.menu->getBounds(), Rect(104, 4, 22, 22));
    EXPECT_EQ(header.menu->menuButton->getBounds(), Rect(0, 0, 22, 22));
    EXPECT_EQ(header.presetList->getBounds(), Rect(130, 0, 277, 30));
    // The page runs from 403 to 530 and the settings button covers 500 to 530, both ending at the
    // header's right edge.
    EXPECT_EQ(header.page->getBounds(), Rect(403, 0, 127, 30));
    EXPECT_EQ(header.settingsButton->getBounds(), Rect(500, 0, 30, 30));
    EXPECT_TRUE(header.settingsButton->isVisible());

    auto& list = *header.presetList;
    EXPECT_EQ(list.comboBox->getBounds(), Rect(0, 3, 277, 24));
    ASSERT_EQ(list.navigationButtons.size(), 2);
    // Both arrows, 12 wide at 247 and 259, lie inside the box's 277 width, which is why their
    // order above the box is checked below.
    EXPECT_EQ(boundsOf(list.navigationButtons.getFirst()), Rect(247, 3, 12, 24));
    EXPECT_EQ(boundsOf(list.navigationButtons.getLast()), Rect(259, 3, 12, 24));

    auto& page = *header.page;
    EXPECT_EQ(page.channelButtons[0]->getBounds(), Rect(0, 0, 30, 30));
    EXPECT_EQ(page.copyButton->getBounds(), Rect(30, 0, 12, 30));
    EXPECT_EQ(page.channelButtons[1]->getBounds(), Rect(42, 0, 30, 30));

    // The arrows lie above the box, the settings button above the page.
    EXPECT_GT(list.getIndexOfChildComponent(list.navigationButtons.getFirst()),
              list.getIndexOfChildComponent(list.comboBox.get()));
    // The settings button overlaps the page's right end, so it must come later among the children
    // to be drawn on top.
    EXPECT_GT(header.getIndexOfChildComponent(header.settingsButton.get()),
              header.getIndexOfChildComponent(header.page.get()));
}

TEST_F(PanelTopTest, SettingsButtonCanBeBuiltHidden)
{
    // Built with non-default options, the settings button stays a child with its usual bounds but
    // is hidden.
    StandInEditor::TopPanel header(*processor, editor(), {false, false, 530, 650});
    header.setBounds(0, 0, 530, 30);

    EXPECT_FALSE(header.settingsButton->isVisible());
    EXPECT_EQ(header.settingsButton->getParentComponent(), &header);
    EXPECT_EQ(header.settingsButton->getBounds(), Rect(500, 0, 30, 30));
}

TEST_F(PanelTopTest, SwitchingChannelsAppliesTheStoredValuesTogether)
{
    prepareChannelB();
    const auto channelA = processor->programs[0].channelValues(0);
    const auto channelB = processor->programs[0].channelValues(1);
    HostRecorder host(*processor);
    // Both flags are cleared so the checks below show that the switch set them.
    processor->controlsNeedRefresh = false;
    processor->presetModifiedCheckPending = false;

    channelButton(1).triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(processor->programs[0].activeChannel, 1);
    // Every parameter now equals channel B's stored value.
    for (int i = 0; i < Processor::numParameters; ++i)
        EXPECT_NEAR(processor->getParameterValue(i), channelB[static_cast<size_t>(i)], 1e-5f) << i;
    EXPECT_NEAR(live(Index::sustain), 0.9f, 1e-5f);
    EXPECT_EQ(processor->typeParam->getIndex(), 5);
    EXPECT_EQ(processor->oversamplingParam->getIndex(), 2);

    // Every value reached the host as part of one switch, and one click switched once.
    EXPECT_EQ(host.parameterChanges.size(), static_cast<size_t>(Processor::numParameters));
    for (const auto& change : host.parameterChanges)
        EXPECT_TRUE(change.whileApplying) << change.index;
    EXPECT_FALSE(processor->isSuspended());
    ASSERT_EQ(host.displayUpdates.size(), 1u);
    EXPECT_TRUE(host.displayUpdates[0].programChanged);
    EXPECT_TRUE(processor->controlsNeedRefresh);
    EXPECT_TRUE(processor->presetModifiedCheckPending);

    // The list shows B's preset file name without its extension, and the copy button is lit while
    // B is active.
    EXPECT_EQ(top().presetList->comboBox->getText(), "B side");
    EXPECT_TRUE(top().page->copyButton->getToggleState());
    EXPECT_FALSE(channelButton(0).getToggleState());

    channelButton(0).triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(processor->programs[0].activeChannel, 0);
    for (int i = 0; i < Processor::numParameters; ++i)
        EXPECT_NEAR(processor->getParameterValue(i), channelA[static_cast<size_t>(i)], 1e-5f) << i;
    EXPECT_EQ(top().presetList->comboBox->getText(), "V1 TRI REF Earth Movement");
    EXPECT_FALSE(top().page->copyButton->getToggleState());
    // The switch back adds exactly one more display update.
    EXPECT_EQ(host.displayUpdates.size(), 2u);
}

TEST_F(PanelTopTest, ClickingTheActiveChannelAppliesItAgain)
{
    HostRecorder host(*processor);
    // Values stored behind the parameters' back come back into play.
    processor->programs[0].values[0][Index::tone] = 0.75f;

    channelButton(0).triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(host.displayUpdates.size(), 1u);
    EXPECT_NEAR(live(Index::tone), 0.75f, 1e-5f);
    EXPECT_TRUE(channelButton(0).getToggleState());
}

TEST_F(PanelTopTest, SwitchWithoutApplyOnlyShowsTheChannel)
{
    prepareChannelB();
    HostRecorder host(*processor);

    // Without applying, only the list and the copy button follow B; the active channel and the
    // parameters stay as they were.
    top().switchChannel(1, false);

    EXPECT_EQ(processor->programs[0].activeChannel, 0);
    EXPECT_TRUE(host.parameterChanges.empty());
    EXPECT_EQ(top().presetList->comboBox->getText(), "B side");
    EXPECT_TRUE(top().page->copyButton->getToggleState());
}

TEST_F(PanelTopTest, ClicksOnTheRealHeaderSwitchChannels)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    prepareChannelB();
    // Waits until the window is placed and focused, so tsbtest::click lands on the buttons where
    // the framework believes they are.
    showOnScreen();

    tsbtest::click(channelButton(1));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(processor->programs[0].activeChannel, 1);
    EXPECT_NEAR(live(Index::sustain), 0.9f, 1e-5f);

    tsbtest::click(channelButton(0));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(processor->programs[0].activeChannel, 0);
    // Channel A's own sustain comes back, since prepareChannelB changed only channel B.
    EXPECT_NEAR(live(Index::sustain), 0.547f, 1e-5f);
}

TEST_F(PanelTopTest, HeaderPicture)
{
    writePresetFile(presetFolder().getChildFile("V1 TRI REF Earth Movement.vtsbp"), {});
    top().presetList->refreshList();
    auto& header = top();
    // Rendered at scale 2, so every header coordinate in the regions below is doubled.
    const auto image = tsbtest::renderComponent(header, 2.0f);
    tsbtest::saveArtefact(image, "panels-header");

    // A black strip with the logo, the name, and channel A lit while B is dim.
    const auto black = [](juce::Colour c) { return c == juce::Colour(0xff000000); };
    const auto white = [](juce::Colour c) { return c.getBrightness() > 0.95f; };
    const auto notBlack = [&black](juce::Colour c) { return !black(c); };
    // Header x 30 to 100 lies between the logo and the menu at 104, so nothing there may differ
    // from black.
    EXPECT_EQ(tsbtest::countPixels(image, {2 * 30, 0, 2 * 70, 2 * 30}, notBlack), 0);
    EXPECT_GT(tsbtest::countPixels(image, {0, 0, 2 * 30, 2 * 30}, notBlack), 50) << "no logo";
    EXPECT_GT(tsbtest::countPixels(image, {2 * 403, 0, 2 * 30, 2 * 30}, white), 20) << "A is not lit";
    // B's button starts at 403 + 42 = 445 in the header; it is dim, so none of it is white, but
    // its letter is still drawn.
    EXPECT_EQ(tsbtest::countPixels(image, {2 * 445, 0, 2 * 30, 2 * 30}, white), 0) << "B is lit";
    EXPECT_GT(tsbtest::countPixels(image, {2 * 445, 0, 2 * 30, 2 * 30}, notBlack), 20) << "no B";
}
} // namespace
