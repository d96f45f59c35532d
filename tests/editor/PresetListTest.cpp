#include "PanelTestSupport.h"

#include "MouseActions.h"
#include "PatchXml.h"

#include <stdexcept>
#include <string>

namespace
{
using namespace paneltest;

class PresetListTest : public PanelTest
{
protected:
    using List = Velnor::List::Preset<Processor, StandInEditor>;

    List& list() { return *top().presetList; }
    juce::ComboBox& box() { return *list().comboBox; }
    juce::Button& previous() { return arrow(0); }
    juce::Button& next() { return arrow(1); }

    juce::Button& arrow(int index)
    {
        auto* button = list().navigationButtons[index];
        if (button == nullptr)
            throw std::logic_error("the list has no arrow " + std::to_string(index));
        return *button;
    }

    juce::File preset(const juce::String& relativePath, float tone, const juce::String& version = "1.0")
    {
        return writePresetFile(presetFolder().getChildFile(relativePath),
                               {{"tone", juce::String(tone, 5)}, {"sustain", "0.10000"}, {"type", "3"}},
                               version);
    }

    // Picks the preset as the popup does: the box selects it and tells its owner later.
    void choose(const juce::String& name)
    {
        for (int i = 0; i < box().getNumItems(); ++i)
            if (box().getItemText(i) == name)
            {
                box().setSelectedItemIndex(i, juce::sendNotificationAsync);
                EXPECT_TRUE(tsbtest::deliverPostedMessages());
                return;
            }

        ADD_FAILURE() << "no item " << name;
    }

    juce::StringArray listed()
    {
        juce::StringArray names;
        for (const auto& file : list().presetFiles)
            names.add(file.getRelativePathFrom(presetFolder()));
        return names;
    }

    void clearFlags()
    {
        processor->controlsNeedRefresh = false;
        processor->presetModifiedCheckPending = false;
    }
};

TEST_F(PresetListTest, ListsTheFolderWhenBuiltAndSelectsTheChannelsPreset)
{
    preset("B.vtsbp", 0.1f);
    preset("a.vtsbp", 0.2f);
    preset("Z/c.vtsbp", 0.3f);
    // The initial preset, holding nothing that differs from the defaults.
    writePresetFile(presetFolder().getChildFile("V1 TRI REF Earth Movement.vtsbp"), {});

    EXPECT_EQ(listed(),
              juce::StringArray({"Z/c.vtsbp", "a.vtsbp", "B.vtsbp", "V1 TRI REF Earth Movement.vtsbp"}));
    EXPECT_EQ(box().getNumItems(), 4);
    EXPECT_EQ(box().getItemId(0), 1);
    EXPECT_EQ(box().getItemText(0), "c");
    // The initial preset path is a bare name in the preset folder.
    EXPECT_EQ(box().getSelectedItemIndex(), 3);
    EXPECT_EQ(box().getText(), "V1 TRI REF Earth Movement");
}

TEST_F(PresetListTest, ChoosingAPresetLoadsItIntoTheActiveChannelOnly)
{
    const auto a = preset("a.vtsbp", 0.2f);
    preset("b.vtsbp", 0.7f);
    processor->selectChannel(1);
    HostRecorder host(*processor);
    clearFlags();

    choose("a");

    EXPECT_NEAR(live(Index::tone), 0.2f, 1e-6f);
    EXPECT_NEAR(stored(1, Index::tone), 0.2f, 1e-6f);
    EXPECT_NEAR(stored(0, Index::tone), 0.541f, 1e-6f);
    EXPECT_EQ(juce::roundToInt(processor->typeParam->getIndex()), 3);
    EXPECT_EQ(presetPath(1), a.getFullPathName());
    EXPECT_EQ(presetPath(0), "V1 TRI REF Earth Movement.vtsbp");
    EXPECT_TRUE(processor->controlsNeedRefresh);
    EXPECT_TRUE(processor->presetModifiedCheckPending);
    EXPECT_FALSE(host.displayUpdates.empty());
    EXPECT_FALSE(host.parameterChanges.empty());
    for (const auto& change : host.parameterChanges)
        EXPECT_TRUE(change.whileApplying)
            << "parameter " << change.index << " reached the host outside the load";
    EXPECT_EQ(box().getText(), "a");
}

TEST_F(PresetListTest, ModifiedMarkComesWithAChangeAndGoesWhenTheValueIsBack)
{
    preset("a.vtsbp", 0.2f);
    choose("a");
    list().checkModified();
    EXPECT_EQ(box().getText(), "a");

    processor->toneParam->setValueNotifyingHost(0.2f + 0.00002f);
    list().checkModified();
    EXPECT_EQ(box().getText(), "a*");
    EXPECT_EQ(box().getItemText(0), "a*");

    processor->toneParam->setValueNotifyingHost(0.2f);
    list().checkModified();
    EXPECT_EQ(box().getText(), "a");
    EXPECT_EQ(box().getItemText(0), "a");
}

TEST_F(PresetListTest, ArrowsStepThroughTheListAndStopAtItsEnds)
{
    for (const auto* name : {"p1.vtsbp", "p2.vtsbp", "p3.vtsbp"})
        preset(name, 0.1f);
    presetPath(0) = presetFolder().getChildFile("p2.vtsbp").getFullPathName();
    list().refreshList();
    EXPECT_TRUE(previous().isEnabled());
    EXPECT_TRUE(next().isEnabled());

    next().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(presetPath(0), presetFolder().getChildFile("p3.vtsbp").getFullPathName());
    EXPECT_EQ(box().getText(), "p3");
    EXPECT_TRUE(previous().isEnabled());
    EXPECT_FALSE(next().isEnabled());

    // A disabled arrow does nothing; the list does not wrap round.
    next().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(box().getText(), "p3");

    previous().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    previous().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());
    EXPECT_EQ(presetPath(0), presetFolder().getChildFile("p1.vtsbp").getFullPathName());
    EXPECT_FALSE(previous().isEnabled());
    EXPECT_TRUE(next().isEnabled());
}

TEST_F(PresetListTest, ArrowsStartFromInitWhenTheChannelsPresetIsNotListed)
{
    preset("Init.vtsbp", 0.5f);
    preset("Later.vtsbp", 0.9f);
    presetPath(0) = "/elsewhere/Gone.vtsbp";
    list().refreshList();

    next().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(presetPath(0), presetFolder().getChildFile("Later.vtsbp").getFullPathName());
    EXPECT_NEAR(live(Index::tone), 0.9f, 1e-6f);
}

TEST_F(PresetListTest, AStepPastTheEndSelectsNothingAndChangesNoSound)
{
    preset("only.vtsbp", 0.9f);
    presetPath(0) = "/elsewhere/Gone.vtsbp";
    list().refreshList();
    ASSERT_EQ(box().getSelectedItemIndex(), -1);

    previous().triggerClick();
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    EXPECT_EQ(box().getSelectedItemIndex(), -1);
    EXPECT_NEAR(live(Index::tone), 0.541f, 1e-6f);
    EXPECT_EQ(presetPath(0), "/elsewhere/Gone.vtsbp");
}

TEST_F(PresetListTest, ArrowStatesFollowThePosition)
{
    const struct
    {
        int presets;
        int index;
        bool previousOn;
        bool nextOn;
    } cases[] = {
        {3, 0, false, true}, {3, 1, true, true},   {3, 2, true, false},
        {1, 0, false, true}, {0, -1, true, false}, {3, -1, true, true},
    };

    for (const auto& c : cases)
    {
        presetFolder().deleteRecursively();
        presetFolder().createDirectory();
        for (int i = 0; i < c.presets; ++i)
            preset("p" + juce::String(i) + ".vtsbp", 0.1f);
        list().refreshList();

        list().updateNavigationButtons(c.index);
        EXPECT_EQ(previous().isEnabled(), c.previousOn) << c.presets << " presets, index " << c.index;
        EXPECT_EQ(next().isEnabled(), c.nextOn) << c.presets << " presets, index " << c.index;
    }
}

TEST_F(PresetListTest, MissingPresetFolderGivesAnEmptyList)
{
    presetFolder().deleteRecursively();

    EXPECT_EQ(box().getNumItems(), 0);
    EXPECT_TRUE(previous().isEnabled());
    EXPECT_FALSE(next().isEnabled());
    EXPECT_EQ(box().getText(), "");
}

TEST_F(PresetListTest, ShowPresetShowsANameWithoutLoadingIt)
{
    preset("a.vtsbp", 0.2f);
    preset("Init.vtsbp", 0.3f);

    list().showPreset(presetFolder().getChildFile("a.vtsbp").getFullPathName());
    EXPECT_EQ(box().getText(), "a");
    list().showPreset("missing.vtsbp");
    EXPECT_EQ(box().getText(), "Init");
    EXPECT_NEAR(live(Index::tone), 0.541f, 1e-6f);
}

TEST_F(PresetListTest, PressingTheBoxReadsTheFolderAgain)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display";

    preset("first.vtsbp", 0.1f);
    showOnScreen();
    ASSERT_EQ(box().getNumItems(), 1);
    preset("added later.vtsbp", 0.2f);

    tsbtest::clickAt(box(), {20, box().getHeight() / 2});
    const auto popupOpened = tsbtest::messageLoopUntil(
        "the popup to open", [] { return juce::Component::getCurrentlyModalComponent() != nullptr; });

    EXPECT_EQ(listed(), juce::StringArray({"added later.vtsbp", "first.vtsbp"}));
    EXPECT_EQ(box().getNumItems(), 2);
    EXPECT_TRUE(popupOpened);
    EXPECT_TRUE(tsbtest::closeMenus());
}

TEST_F(PresetListTest, NewerPresetIsAppliedAndThenWarnedAbout)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    const auto newer = preset("From the future.vtsbp", 0.25f, "1.1");
    choose("From the future");

    EXPECT_NEAR(live(Index::tone), 0.25f, 1e-6f);
    EXPECT_EQ(presetPath(0), newer.getFullPathName());
    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getName(), "From the future.vtsbp");
    EXPECT_TRUE(answerAlert("OK"));
}

// A file that does not load leaves the sound, the channel's preset and the box as they were,
// and says why.
TEST_F(PresetListTest, PresetThatDoesNotLoadChangesNothing)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    preset("Good.vtsbp", 0.3f);
    // The broken files are made from a preset of another sound, so that one applied even in
    // part would show.
    const auto other = preset("Other sound.vtsbp", 0.8f);
    const auto text = other.loadFileAsString();
    other.deleteFile();
    const struct
    {
        const char* name;
        std::function<void(const juce::File&)> make;
        const char* reason;
    } cases[] = {
        {"Cut off", [&](const juce::File& f) { writeText(f, text.substring(0, text.length() / 2)); },
         "damaged"},
        {"Empty", [](const juce::File& f) { writeText(f, ""); }, "damaged"},
        {"Not xml", [](const juce::File& f) { writeText(f, "tone = 1"); }, "damaged"},
        {"Other product",
         [&](const juce::File& f)
         { writeText(f, text.replace(PatchXml::productIdentifier(), "com.other.Thing")); },
         "another product"},
        {"Deleted", [](const juce::File& f) { writeText(f, "x"); }, "cannot be found"},
    };

    for (const auto& c : cases)
        c.make(presetFolder().getChildFile(juce::String(c.name) + ".vtsbp"));

    choose("Good");
    const auto goodPath = presetPath(0);

    for (const auto& c : cases)
    {
        list().refreshList();
        const auto file = presetFolder().getChildFile(juce::String(c.name) + ".vtsbp");
        if (juce::String(c.name) == "Deleted")
            file.deleteFile();
        const auto before = file.loadFileAsString();

        choose(c.name);

        EXPECT_NEAR(live(Index::tone), 0.3f, 1e-6f) << c.name;
        EXPECT_EQ(presetPath(0), goodPath) << c.name;
        EXPECT_EQ(box().getText(), "Good") << c.name;
        EXPECT_EQ(file.loadFileAsString(), before) << c.name;

        auto* alert = waitForAlert();
        ASSERT_NE(alert, nullptr) << c.name;
        EXPECT_EQ(alert->getName(), juce::String(c.name) + ".vtsbp");
        EXPECT_TRUE(alert->getDescription().contains(c.reason)) << c.name << ": " << alert->getDescription();
        EXPECT_TRUE(answerAlert("OK")) << c.name;
    }
}

// A preset that does not load between two good ones: the arrows move on from it, so the presets
// after it can be reached with them, and each failure is told once. The sound and the channel's
// preset stay until a preset loads.
TEST_F(PresetListTest, ArrowsMoveOnPastAPresetThatDoesNotLoad)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    const auto first = preset("a first.vtsbp", 0.2f);
    writeText(presetFolder().getChildFile("b damaged.vtsbp"), "<velnorPatch><Prop");
    const auto third = preset("c third.vtsbp", 0.8f);
    choose("a first");
    ASSERT_EQ(presetPath(0), first.getFullPathName());

    const struct
    {
        const char* what;
        juce::Button& arrow;
        const juce::File& from;
        const juce::File& to;
        float tone;
    } steps[] = {
        {"next", next(), first, third, 0.8f},
        {"previous", previous(), third, first, 0.2f},
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.arrow.triggerClick();
        auto* alert = waitForAlert();
        ASSERT_NE(alert, nullptr) << "the damaged preset was not reported";
        EXPECT_EQ(alert->getName(), "b damaged.vtsbp");
        EXPECT_TRUE(answerAlert("OK"));
        EXPECT_EQ(presetPath(0), step.from.getFullPathName()) << "the channel's preset changed";
        EXPECT_EQ(box().getText(), step.from.getFileNameWithoutExtension());
        EXPECT_TRUE(step.arrow.isEnabled());

        step.arrow.triggerClick();
        ASSERT_TRUE(tsbtest::deliverPostedMessages());
        EXPECT_EQ(foremostAlert(), nullptr) << "the damaged preset was tried again";
        dismissAlerts();
        ASSERT_EQ(presetPath(0), step.to.getFullPathName());
        EXPECT_NEAR(live(Index::tone), step.tone, 1e-6f);
        EXPECT_EQ(box().getText(), step.to.getFileNameWithoutExtension());
    }

    // The arrows are set for where they step from: past a damaged last preset there is no next.
    ASSERT_TRUE(third.deleteFile());
    list().refreshList();
    next().triggerClick();
    EXPECT_TRUE(answerAlert("OK"));
    EXPECT_FALSE(next().isEnabled());
    EXPECT_TRUE(previous().isEnabled());
    EXPECT_EQ(box().getText(), "a first");
}

// A damaged first preset while the channel's preset is not listed and there is no initial preset
// to stand for it: "next" starts at the damaged one, then moves on past it.
TEST_F(PresetListTest, ArrowsMoveOnPastADamagedFirstPresetWhenTheChannelsPresetIsNotListed)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    writeText(presetFolder().getChildFile("a damaged.vtsbp"), "<velnorPatch><Prop");
    const auto second = preset("b second.vtsbp", 0.8f);
    const juce::String unlisted[] = {"/elsewhere/Gone.vtsbp",
                                     presetFolder().getChildFile("Deleted.vtsbp").getFullPathName()};

    for (const auto& channelPreset : unlisted)
    {
        SCOPED_TRACE(channelPreset);
        presetPath(0) = channelPreset;
        list().refreshList();

        next().triggerClick();
        auto* alert = waitForAlert();
        ASSERT_NE(alert, nullptr) << "the damaged preset was not reported";
        EXPECT_EQ(alert->getName(), "a damaged.vtsbp");
        EXPECT_TRUE(answerAlert("OK"));
        EXPECT_EQ(presetPath(0), channelPreset);
        // The arrows step from the damaged first preset: there is nothing before it.
        EXPECT_FALSE(previous().isEnabled()) << "previous is on at the first preset";
        EXPECT_TRUE(next().isEnabled());

        next().triggerClick();
        ASSERT_TRUE(tsbtest::deliverPostedMessages());
        EXPECT_EQ(foremostAlert(), nullptr) << "the damaged first preset was tried again";
        dismissAlerts();
        EXPECT_EQ(presetPath(0), second.getFullPathName());
        EXPECT_NEAR(live(Index::tone), 0.8f, 1e-6f);
    }
}

// A session the host restores after a failed step brings its own channel's preset, and the
// arrows step from that one, not from the preset that failed before. A preset loaded after the
// failure ends it: a restored session of the preset the failure left in place then steps from
// that preset, and "next" tries the damaged one again instead of passing it unseen.
TEST_F(PresetListTest, ArrowsStepFromTheRestoredPresetAfterAFailedStep)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the alert";

    preset("a first.vtsbp", 0.2f);
    writeText(presetFolder().getChildFile("b damaged.vtsbp"), "<velnorPatch><Prop");
    preset("c third.vtsbp", 0.4f);
    preset("d newer.vtsbp", 0.5f, "1.1");
    preset("e fifth.vtsbp", 0.6f);
    preset("f sixth.vtsbp", 0.8f);
    const auto path = [this](const juce::String& name)
    { return presetFolder().getChildFile(name + ".vtsbp").getFullPathName(); };

    const struct
    {
        const char* what;
        // The channel's preset in the session the host restores.
        const char* session;
        // Chosen from the list between the failed step and the restore (nullptr: none); a newer
        // preset is applied and then warned about.
        const char* loadedBetween;
        // The preset "next" then tries: it loads, or it is the damaged one and is reported.
        const char* nextTries;
    } cases[] = {
        {"a preset loaded, then the session of the preset the failure left", "a first", "c third",
         "b damaged"},
        {"a newer preset loaded, then the session of the preset the failure left", "a first", "d newer",
         "b damaged"},
        {"the session of another preset", "e fifth", nullptr, "f sixth"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each row starts from a preset loaded from the list, which ends the failure of the row
        // before.
        choose("f sixth");
        choose(c.session);
        ASSERT_EQ(presetPath(0), path(c.session));
        juce::MemoryBlock session;
        processor->getStateInformation(session);
        choose("a first");

        next().triggerClick();
        ASSERT_TRUE(tsbtest::deliverPostedMessages());
        ASSERT_EQ(presetPath(0), path("a first")) << "next passed the damaged preset without a word";
        ASSERT_TRUE(answerAlert("OK")) << "the damaged preset was not reported";
        if (c.loadedBetween != nullptr)
        {
            choose(c.loadedBetween);
            if (juce::String(c.loadedBetween) == "d newer")
            {
                EXPECT_TRUE(answerAlert("OK")) << "the newer preset was not warned about";
            }
            ASSERT_EQ(presetPath(0), path(c.loadedBetween));
        }

        processor->setStateInformation(session.getData(), static_cast<int>(session.getSize()));
        ASSERT_EQ(presetPath(0), path(c.session));
        // As the editor's timer does after a restore: the header shows the channel's preset.
        ASSERT_TRUE(processor->presetNameNeedsRefresh);
        top().switchChannel(static_cast<int>(Velnor::CurrentProgram::activeChannel(*processor)), false);
        ASSERT_EQ(box().getText(), c.session);
        next().triggerClick();
        ASSERT_TRUE(tsbtest::deliverPostedMessages());

        if (juce::String(c.nextTries) == "b damaged")
        {
            ASSERT_EQ(presetPath(0), path(c.session)) << "next passed the damaged preset without a word";
            auto* alert = waitForAlert();
            ASSERT_NE(alert, nullptr) << "the damaged preset was not reported";
            EXPECT_EQ(alert->getName(), "b damaged.vtsbp");
            EXPECT_TRUE(answerAlert("OK"));
        }
        else
        {
            EXPECT_EQ(foremostAlert(), nullptr) << "next tried the damaged preset again";
            dismissAlerts();
            EXPECT_EQ(presetPath(0), path(c.nextTries));
            EXPECT_NEAR(live(Index::tone), 0.8f, 1e-6f);
        }
    }
}
} // namespace
