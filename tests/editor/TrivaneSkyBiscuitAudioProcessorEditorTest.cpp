#include "TrivaneSkyBiscuitAudioProcessorEditor.h"
#include "../processor/ProcessorTestSupport.h"
#include "BubblePlacement.h"
#include "EditorCloser.h"
#include "EditorLayout.h"
#include "EditorSettingsFile.h"
#include "FactoryPresetCopy.h"
#include "FrameworkAssertions.h"
#include "Meter.h"
#include "PanelTestSupport.h"
#include "PanelTop.h"
#include "ParameterGesture.h"
#include "SettingsDistortion.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
OpenEditor openEditor(TrivaneSkyBiscuitAudioProcessor& processor)
{
    return OpenEditor(processor.createEditorIfNeeded());
}

template <typename ComponentType>
ComponentType* find(juce::Component& root, const juce::String& name)
{
    for (auto* child : root.getChildren())
    {
        if (child->getName() == name)
            if (auto* found = dynamic_cast<ComponentType*>(child))
                return found;
        if (auto* found = find<ComponentType>(*child, name))
            return found;
    }
    return nullptr;
}

juce::Slider& knob(juce::Component& editor, const char* name)
{
    auto* slider = find<juce::Slider>(editor, name);
    EXPECT_NE(slider, nullptr) << name;
    return *slider;
}

// Each test starts without a settings file, without user presets and without installed ones.
class Editor : public ::testing::Test
{
protected:
    void SetUp() override { removeSettingsAndPresets(); }

    static void removeSettingsAndPresets()
    {
        EditorSettingsFile::defaultFile().deleteFile();
        const auto folders = FactoryPresetCopy::installedFolders();
        folders.destination.deleteRecursively();
        folders.firstSource.getParentDirectory().deleteRecursively();
    }

    // Which of the settings strip's four oversampling toggles are on, as "OFF 2x 4x 8x" flags.
    static std::vector<bool> oversamplingShown(juce::AudioProcessorEditor& editor)
    {
        std::vector<bool> on;
        for (const auto& toggle :
             dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(editor).settingsPanel_->oversamplingToggles)
            on.push_back(toggle->button->getToggleState());
        return on;
    }

    TrivaneSkyBiscuitAudioProcessor processor;
};
} // namespace

// The copy is recorded as it is made: a host that dies while the first editor is open must not
// have the next editor copy again and bring back the factory presets the user deleted.
TEST_F(Editor, FirstOpeningCopiesTheFactoryPresetsAndRecordsItAtOnce)
{
    const auto folders = FactoryPresetCopy::installedFolders();
    ASSERT_TRUE(folders.firstSource.createDirectory());
    ASSERT_TRUE(folders.firstSource.getChildFile("V1 TRI REF Earth Movement.vtsbp").replaceWithText("<x/>"));
    const auto copied = folders.destination.getChildFile("V1 TRI REF Earth Movement.vtsbp");
    {
        auto editor = openEditor(processor);
        ASSERT_NE(dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor*>(editor.get()), nullptr);
        EXPECT_EQ(editor->getWidth(), 530);
        EXPECT_EQ(editor->getHeight(), 650);
        EXPECT_TRUE(copied.existsAsFile());
        EXPECT_EQ(EditorSettingsFile::read(EditorSettingsFile::defaultFile()),
                  (EditorSettings{530, 650, true}))
            << "recorded while the editor is still open";

        // The user changes the copy; the next editor (another instance, or the same one after
        // the host died) leaves it alone.
        ASSERT_TRUE(copied.replaceWithText("edited"));
        TrivaneSkyBiscuitAudioProcessor another;
        openEditor(another).reset();
        EXPECT_EQ(copied.loadFileAsString(), "edited");
    }
    EXPECT_EQ(EditorSettingsFile::read(EditorSettingsFile::defaultFile()), (EditorSettings{530, 650, true}));

    // A deleted factory preset stays deleted.
    copied.deleteFile();
    openEditor(processor).reset();
    EXPECT_FALSE(copied.exists());
}

// Where the flag cannot be recorded, copying would start again with every editor; nothing is
// copied instead, so the user's presets stay as they are.
TEST_F(Editor, WithoutAWritableSettingsFolderTheFactoryPresetsReplaceNothing)
{
    const auto folders = FactoryPresetCopy::installedFolders();
    ASSERT_TRUE(folders.firstSource.createDirectory());
    ASSERT_TRUE(
        folders.firstSource.getChildFile("V1 TRI REF Earth Movement.vtsbp").replaceWithText("factory"));
    const auto mine = folders.destination.getChildFile("V1 TRI REF Earth Movement.vtsbp");
    ASSERT_TRUE(folders.destination.createDirectory());
    ASSERT_TRUE(mine.replaceWithText("edited"));

    // A file where the settings folder should be: it cannot be made.
    const auto settingsFolder = EditorSettingsFile::defaultFile().getParentDirectory();
    settingsFolder.deleteRecursively();
    ASSERT_TRUE(settingsFolder.replaceWithText("not a folder"));

    for (int round = 0; round < 2; ++round)
    {
        openEditor(processor).reset();
        EXPECT_EQ(mine.loadFileAsString(), "edited") << "round " << round;
    }
    settingsFolder.deleteFile();
}

// The record of the first copy lives in the settings file, which can go while the presets stay: a
// user deletes it to reset the window size, it is damaged, the documents folder is synced to a new
// computer. The copy that follows brings back the factory presets that are missing and leaves
// every file the user has alone, a factory preset saved over above all.
TEST_F(Editor, ACopyAfterTheSettingsFileIsLostKeepsTheUsersPresets)
{
    const auto folders = FactoryPresetCopy::installedFolders();
    const char* const edited = "V1 TRI REF Earth Movement.vtsbp";
    const char* const deleted = "ACTON FUZZ Woolly Bass.vtsbp";
    const char* const deletedInSubfolder = "Leads/J CREATOR Psych Lead.vtsbp";
    const auto settingsFile = EditorSettingsFile::defaultFile();
    const juce::String factory = "factory sustain 0.46";
    const juce::String saved = "my sustain 0.12345";

    const struct
    {
        const char* what;
        std::function<void()> lose;
    } cases[] = {
        {"settings file deleted", [&] { settingsFile.deleteFile(); }},
        {"settings file damaged", [&] { settingsFile.replaceWithText("<velnorPluginProperty><PresetProp"); }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const auto* name : {edited, deleted, deletedInSubfolder})
        {
            ASSERT_TRUE(folders.firstSource.getChildFile(name).create());
            ASSERT_TRUE(folders.firstSource.getChildFile(name).replaceWithText(factory));
        }
        openEditor(processor).reset();
        ASSERT_EQ(EditorSettingsFile::read(settingsFile).presetsCopied, true);

        ASSERT_TRUE(folders.destination.getChildFile(edited).replaceWithText(saved));
        ASSERT_TRUE(folders.destination.getChildFile("Mine.vtsbp").replaceWithText("my own"));
        ASSERT_TRUE(folders.destination.getChildFile(deleted).deleteFile());
        ASSERT_TRUE(folders.destination.getChildFile(deletedInSubfolder).deleteFile());
        c.lose();

        openEditor(processor).reset();

        EXPECT_EQ(folders.destination.getChildFile(edited).loadFileAsString(), saved);
        EXPECT_EQ(folders.destination.getChildFile("Mine.vtsbp").loadFileAsString(), juce::String("my own"));
        EXPECT_EQ(folders.destination.getChildFile(deleted).loadFileAsString(), factory);
        EXPECT_EQ(folders.destination.getChildFile(deletedInSubfolder).loadFileAsString(), factory);
        EXPECT_EQ(EditorSettingsFile::read(settingsFile).presetsCopied, true);

        removeSettingsAndPresets();
    }
}

TEST_F(Editor, OpensAtTheKeptScaleAndKeepsTheScaleInStepWithItsWidth)
{
    processor.uiScale = 0.4f;
    {
        auto editor = openEditor(processor);
        EXPECT_EQ(editor->getBounds(), juce::Rectangle<int>(0, 0, 530, 650))
            << "below half size: the default size";
        editor->setSize(795, 975);
        EXPECT_FLOAT_EQ(processor.uiScale, 1.5f);
        auto* container = find<juce::Slider>(*editor, "sustainKnob_")->getParentComponent();
        EXPECT_FLOAT_EQ(container->getTransform().mat01, 0.0f);
        EXPECT_FLOAT_EQ(container->getTransform().mat00, 0.75f)
            << "the artwork is drawn at half the interface scale";
        EXPECT_EQ(container->getBounds(), juce::Rectangle<int>(0, 0, 1060, 1300));
        EXPECT_EQ(find<juce::Slider>(*editor, "levelKnob_")->getBounds(),
                  juce::Rectangle<int>(692, 286, 134, 138))
            << "controls are placed once, in artwork pixels";
    }
    EXPECT_EQ(openEditor(processor)->getBounds(), juce::Rectangle<int>(0, 0, 795, 975));

    // The size limits hold whatever the settings file says.
    EditorSettingsFile::write(EditorSettingsFile::defaultFile(), {5000, 6000, true});
    processor.uiScale = 1.0f;
    EXPECT_EQ(openEditor(processor)->getBounds(), juce::Rectangle<int>(0, 0, 1060, 1300));
}

TEST_F(Editor, ControlsShowTheParametersWithinOneTick)
{
    auto editor = openEditor(processor);
    auto& timer = dynamic_cast<juce::Timer&>(*editor);

    // As a host program change or automation sets them.
    processor.sustainParam->setValueNotifyingHost(0.9f);
    processor.toneParam->setValueNotifyingHost(0.1f);
    processor.levelParam->setValueNotifyingHost(0.25f);
    processor.typeParam->setValueNotifyingHost(1.0f);
    processor.onBypassParam->setValueNotifyingHost(0.0f);
    processor.oversamplingParam->setValueNotifyingHost(processor.oversamplingParam->convertTo0to1(2.0f));
    timer.timerCallback();

    EXPECT_NEAR(knob(*editor, "sustainKnob_").getValue(), 0.9, 1e-6);
    EXPECT_NEAR(knob(*editor, "toneKnob_").getValue(), 0.1, 1e-6);
    EXPECT_NEAR(knob(*editor, "levelKnob_").getValue(), 0.25, 1e-6);
    // The selector snaps to its steps: the tenth variant is its top position.
    EXPECT_NEAR(knob(*editor, "scaleKnob_").getValue(), 9 * 0.11111099272966385, 1e-9);
    auto* footswitch = find<juce::Button>(*editor, "onSwitch_");
    ASSERT_NE(footswitch, nullptr);
    EXPECT_FALSE(footswitch->getToggleState());
    EXPECT_EQ(oversamplingShown(*editor), std::vector<bool>({false, false, true, false}));
    EXPECT_FALSE(processor.controlsNeedRefresh);
}

// A host program change to a program whose channel B is active: one tick later every control,
// the settings strip, the channel's preset name and the copy button's direction show it.
TEST_F(Editor, AProgramChangeShowsWithinOneTick)
{
    const auto lead = FactoryPresetCopy::installedFolders().destination.getChildFile("Lead.vtsbp");
    ASSERT_TRUE(lead.create());
    auto editor = openEditor(processor);
    auto& typed = dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor);
    ASSERT_NE(typed.topPanel_->presetList->comboBox->getText(), "Lead");

    namespace Index = ParameterIndex;
    auto& program = processor.programs[4];
    program.activeChannel = 1;
    program.presetPath[1] = lead.getFullPathName();
    auto& values = program.values[1];
    values[Index::onBypass] = 0.0f;
    values[Index::inputVol] = 0.8f;
    values[Index::type] = 3.0f / 9.000001f;
    values[Index::sustain] = 0.15f;
    values[Index::tone] = 0.65f;
    values[Index::level] = 0.35f;
    values[Index::dryWet] = 0.45f;
    values[Index::oversampling] = 3.0f / 3.000001f;
    processor.setCurrentProgram(4);
    dynamic_cast<juce::Timer&>(*editor).timerCallback();

    const struct
    {
        juce::Slider* knob;
        double value;
    } knobs[] = {{&knob(*editor, "sustainKnob_"), 0.15},
                 {&knob(*editor, "toneKnob_"), 0.65},
                 {&knob(*editor, "levelKnob_"), 0.35},
                 {typed.settingsPanel_->inputKnob.get(), 0.8},
                 {typed.settingsPanel_->dryWetKnob.get(), 0.45}};
    for (const auto& k : knobs)
        EXPECT_NEAR(k.knob->getValue(), k.value, 1e-6) << k.knob->getName() << " " << k.value;
    EXPECT_NEAR(knob(*editor, "scaleKnob_").getValue(), 3.0 / 9.0, 1e-6);
    EXPECT_FALSE(find<juce::Button>(*editor, "onSwitch_")->getToggleState());
    EXPECT_EQ(oversamplingShown(*editor), std::vector<bool>({false, false, false, true}));
    EXPECT_EQ(typed.topPanel_->presetList->comboBox->getText(), "Lead");
    EXPECT_TRUE(typed.topPanel_->page->copyButton->getToggleState());
    EXPECT_FALSE(processor.controlsNeedRefresh);
    EXPECT_FALSE(processor.presetNameNeedsRefresh);
    EXPECT_FALSE(processor.presetModifiedCheckPending);

    // On to a program whose preset is gone from the disk (and no "Init" to fall back on): the
    // box shows no name rather than keeping the last program's, and A is the copy source.
    processor.programs[5].activeChannel = 0;
    processor.programs[5].presetPath[0] = "Deleted Since.vtsbp";
    processor.setCurrentProgram(5);
    dynamic_cast<juce::Timer&>(*editor).timerCallback();
    EXPECT_EQ(typed.topPanel_->presetList->comboBox->getText(), "");
    EXPECT_FALSE(typed.topPanel_->page->copyButton->getToggleState());
}

// A switch between A and B, a host's program change and a restored session each bring another
// preset into the box without loading one. The arrows follow it as after a load: at the end of
// the list "next" is off, so a click on it changes nothing and leaves the box as it is, and going
// back brings back the arrows of the preset left.
TEST_F(Editor, PresetArrowsFollowThePresetAChannelOrProgramBrings)
{
    using Processor = TrivaneSkyBiscuitAudioProcessor;
    using Top = Velnor::Trivane::Panel::Top<Processor, TrivaneSkyBiscuitAudioProcessorEditor>;

    const auto folder = FactoryPresetCopy::installedFolders().destination;
    const auto path = [&folder](const char* name) { return folder.getChildFile(name).getFullPathName(); };
    // The last preset holds the default tone, so a channel at the defaults shows it unmarked.
    for (const auto* name : {"a first.vtsbp", "b middle.vtsbp", "c last.vtsbp"})
        paneltest::writePresetFile(folder.getChildFile(name), {{"tone", "0.54100"}});

    // Sessions the host keeps and gives back, each with program 0's channel A on one preset.
    const auto session = [&path](const char* name)
    {
        Processor kept;
        kept.programs[0].presetPath[0] = path(name);
        juce::MemoryBlock state;
        kept.getStateInformation(state);
        return state;
    };
    const auto sessionOfFirst = session("a first.vtsbp");
    const auto sessionOfLast = session("c last.vtsbp");
    const auto restore = [](Processor& p, const juce::MemoryBlock& state)
    { p.setStateInformation(state.getData(), static_cast<int>(state.getSize())); };
    const auto click = [](juce::Button& button)
    {
        button.triggerClick();
        EXPECT_TRUE(tsbtest::deliverPostedMessages());
    };
    const auto channel = [click](int ch) {
        return [click, ch](Processor&, Top& top)
        { click(*top.page->channelButtons[static_cast<size_t>(ch)]); };
    };

    struct Shown
    {
        const char* text;
        bool previousOn;
        bool nextOn;
    };
    const Shown first{"a first", false, true};
    const Shown last{"c last", true, false};

    const struct
    {
        const char* what;
        // Before the editor opens: program 0 on its first place.
        std::function<void(Processor&)> prepare;
        // Brings the last preset of the list, then goes back.
        std::function<void(Processor&, Top&)> toLast, back;
        Shown before;
    } cases[] = {
        {"A on the first preset, B on the last: a switch to B",
         [&path](Processor& p)
         {
             p.programs[0].presetPath[0] = path("a first.vtsbp");
             p.programs[0].presetPath[1] = path("c last.vtsbp");
         },
         channel(1), channel(0), first},
        {"program 0 on the first preset, program 3 on the last: a host's program change",
         [&path](Processor& p)
         {
             p.programs[0].presetPath[0] = path("a first.vtsbp");
             p.programs[3].presetPath[0] = path("c last.vtsbp");
         },
         [](Processor& p, Top&) { p.setCurrentProgram(3); },
         [](Processor& p, Top&) { p.setCurrentProgram(0); }, first},
        {"a session of the first preset, then one of the last restored",
         [&](Processor& p) { restore(p, sessionOfFirst); },
         [&](Processor& p, Top&) { restore(p, sessionOfLast); },
         [&](Processor& p, Top&) { restore(p, sessionOfFirst); }, first},
        // The box's item of the preset still carries A's mark when B shows the same file
        // unmarked: the arrows go by the channel's preset, not by what the box's text matches.
        {"A and B on the last preset, A changed since: a switch to B",
         [&path](Processor& p)
         {
             p.programs[0].presetPath[0] = path("c last.vtsbp");
             p.programs[0].presetPath[1] = path("c last.vtsbp");
             p.toneParam->setValueNotifyingHost(0.9f);
         },
         channel(1),
         channel(0),
         {"c last*", true, false}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Processor p;
        c.prepare(p);
        auto editor = openEditor(p);
        auto& top = *dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor).topPanel_;
        auto& list = *top.presetList;
        auto& tick = dynamic_cast<juce::Timer&>(*editor);
        ASSERT_EQ(list.comboBox->getNumItems(), 3);
        const auto expectShown = [&list](const Shown& shown, const char* when)
        {
            EXPECT_EQ(list.comboBox->getText(), juce::String(shown.text)) << when;
            EXPECT_EQ(list.navigationButtons[0]->isEnabled(), shown.previousOn) << "previous, " << when;
            EXPECT_EQ(list.navigationButtons[1]->isEnabled(), shown.nextOn) << "next, " << when;
        };
        expectShown(c.before, "when the editor opens");

        c.toLast(p, top);
        tick.timerCallback();
        expectShown(last, "on the last preset");

        const auto tone = p.toneParam->get();
        click(*list.navigationButtons[1]);
        expectShown(last, "after a click on next");
        tick.timerCallback();
        expectShown(last, "a tick after a click on next");
        EXPECT_EQ(Velnor::CurrentProgram::presetPath(p), path("c last.vtsbp"));
        EXPECT_EQ(p.toneParam->get(), tone) << "the sound changed";

        c.back(p, top);
        tick.timerCallback();
        expectShown(c.before, "back");
    }
}

// The tick shows the switch on the LED and the input level on the settings meter, which goes
// dark while the pedal is bypassed.
TEST_F(Editor, LedAndInputMeterFollowTheSwitch)
{
    processor.prepareToPlay(48000.0, 512);
    juce::AudioBuffer<float> loud(2, 512);
    for (int channel = 0; channel < loud.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill(loud.getWritePointer(channel), 0.8f, loud.getNumSamples());
    juce::MidiBuffer midi;
    processor.processBlock(loud, midi);
    const float level = processor.fuzz.getMeterLevel();
    ASSERT_GT(Velnor::Meter::barsLitFor(level), 0) << level;

    auto editor = openEditor(processor);
    auto& typed = dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor);
    auto& tick = dynamic_cast<juce::Timer&>(*editor);
    auto& meter = *typed.settingsPanel_->inputMeter;
    auto* led = find<juce::Component>(*editor, "onBypassled_");
    ASSERT_NE(led, nullptr);

    // A meter of the same size showing the given level, as the settings meter should.
    const auto meterShowing = [&meter](float shown)
    {
        Velnor::Meter reference;
        reference.setSize(meter.getWidth(), meter.getHeight());
        reference.setLevel(shown);
        return tsbtest::renderComponent(reference);
    };
    const auto same = [](const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                    return false;
        return true;
    };

    tick.timerCallback();
    const auto ledOn = tsbtest::renderComponent(*led);
    EXPECT_TRUE(same(tsbtest::renderComponent(meter), meterShowing(level)));
    EXPECT_FALSE(same(meterShowing(level), meterShowing(0.0f))) << "the level lights no bar";

    processor.onBypassParam->setValueNotifyingHost(0.0f);
    tick.timerCallback();
    EXPECT_FALSE(same(tsbtest::renderComponent(*led), ledOn)) << "the LED stays lit";
    EXPECT_TRUE(same(tsbtest::renderComponent(meter), meterShowing(0.0f))) << "the meter stays lit";

    processor.onBypassParam->setValueNotifyingHost(1.0f);
    tick.timerCallback();
    EXPECT_TRUE(same(tsbtest::renderComponent(*led), ledOn));
    EXPECT_TRUE(same(tsbtest::renderComponent(meter), meterShowing(level)));
    processor.releaseResources();
}

TEST_F(Editor, TurningTheControlsSetsTheParameters)
{
    auto editor = openEditor(processor);
    knob(*editor, "toneKnob_").setValue(0.75, juce::sendNotificationSync);
    EXPECT_NEAR(processor.toneParam->get(), 0.75f, 1e-6f);
    knob(*editor, "scaleKnob_").setValue(5.0 / 9.0, juce::sendNotificationSync);
    EXPECT_EQ(processor.typeParam->getIndex(), 5);
    knob(*editor, "scaleKnob_").setValue(1.0, juce::sendNotificationSync);
    EXPECT_EQ(processor.typeParam->getIndex(), 9);

    // Double-click returns: knobs to their middle, the selector to the first variant.
    EXPECT_DOUBLE_EQ(knob(*editor, "sustainKnob_").getDoubleClickReturnValue(), 0.5);
    EXPECT_DOUBLE_EQ(knob(*editor, "scaleKnob_").getDoubleClickReturnValue(), 0.0);

    // An oversampling toggle sets its choice; the next tick turns the other three off.
    auto& strip = *dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor).settingsPanel_;
    strip.oversamplingToggles[3]->button->triggerClick();
    ASSERT_TRUE(tsbtest::messageLoopUntil("8x oversampling",
                                          [this] { return processor.oversamplingParam->getIndex() == 3; }));
    strip.oversamplingToggles[1]->button->triggerClick();
    ASSERT_TRUE(tsbtest::messageLoopUntil("2x oversampling",
                                          [this] { return processor.oversamplingParam->getIndex() == 1; }));
    dynamic_cast<juce::Timer&>(*editor).timerCallback();
    EXPECT_EQ(oversamplingShown(*editor), std::vector<bool>({false, true, false, false}));

    auto* footswitch = find<juce::Button>(*editor, "onSwitch_");
    ASSERT_NE(footswitch, nullptr);
    footswitch->triggerClick();
    ASSERT_TRUE(tsbtest::messageLoopUntil("the effect switched off",
                                          [this] { return !processor.onBypassParam->get(); }));
    footswitch->triggerClick();
    ASSERT_TRUE(tsbtest::messageLoopUntil("the effect switched on",
                                          [this] { return processor.onBypassParam->get(); }));
}

// What the processor tells the host (as the framework's wrappers hear it), in order: the start
// and end of a change gesture and each value, by parameter index.
class HostRecord final : public juce::AudioProcessorListener
{
public:
    explicit HostRecord(juce::AudioProcessor& processorToHear) : processor(processorToHear)
    {
        processor.addListener(this);
    }
    ~HostRecord() override { processor.removeListener(this); }

    std::vector<std::string> take() { return std::exchange(events, {}); }

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override
    {
        events.push_back("value " + std::to_string(index));
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        events.push_back("begin " + std::to_string(index));
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        events.push_back("end " + std::to_string(index));
    }

private:
    juce::AudioProcessor& processor;
    std::vector<std::string> events;
};

juce::MouseEvent mouseEventOn(juce::Component& component, int clicks = 1)
{
    const auto at = component.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(
        juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys(),
        juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
        juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
        juce::MouseInputSource::defaultTiltY, &component, &component, now, at, now, clicks, false);
}

// Every change a person makes reaches the host inside a change gesture, so that a host recording
// in touch or latch mode sees the control touched: one gesture from the start of a drag to its end
// (so the wheel's step and the double-click's return too), and one per click or menu choice. The
// editor's own changes make none and are not sent back.
TEST_F(Editor, APersonsChangesReachTheHostAsGestures)
{
    auto editor = openEditor(processor);
    auto& typed = dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor);
    auto& strip = *typed.settingsPanel_;
    const auto drag = [](juce::Slider& slider)
    {
        const juce::Slider::ScopedDragNotification held(slider);
        for (const auto value : {0.61, 0.64, 0.66})
            slider.setValue(value, juce::sendNotificationSync);
    };
    namespace Index = ParameterIndex;
    const std::vector<std::string> dragged = {"begin ", "value ", "value ", "value ", "end "};
    const std::vector<std::string> once = {"begin ", "value ", "end "};
    const std::vector<std::string> nothing = {};

    const struct
    {
        const char* name;
        std::function<void()> act;
        int index;
        const std::vector<std::string>& expected;
    } cases[] = {
        {"drag SUSTAIN", [&] { drag(knob(*editor, "sustainKnob_")); }, Index::sustain, dragged},
        {"drag TONE", [&] { drag(knob(*editor, "toneKnob_")); }, Index::tone, dragged},
        {"drag LEVEL", [&] { drag(knob(*editor, "levelKnob_")); }, Index::level, dragged},
        {"drag INPUT", [&] { drag(*strip.inputKnob); }, Index::inputVol, dragged},
        {"drag DRY/WET", [&] { drag(*strip.dryWetKnob); }, Index::dryWet, dragged},
        {"press LEVEL without moving it",
         [&]
         {
             auto& level = knob(*editor, "levelKnob_");
             const juce::Slider::ScopedDragNotification held(level);
             level.setValue(level.getValue(), juce::sendNotificationSync);
         },
         Index::level, nothing},
        {"turn the wheel over TONE",
         [&]
         {
             juce::MouseWheelDetails wheel{0.0f, 0.25f, false, false, false};
             auto& tone = knob(*editor, "toneKnob_");
             tone.mouseWheelMove(mouseEventOn(tone), wheel);
         },
         Index::tone, once},
        {"double-click SUSTAIN back to the middle",
         [&]
         {
             auto& sustain = knob(*editor, "sustainKnob_");
             sustain.mouseDoubleClick(mouseEventOn(sustain, 2));
         },
         Index::sustain, once},
        {"choose a variant in the selector's menu",
         [&] { knob(*editor, "scaleKnob_").setValue(5.0f / 9.0f, juce::sendNotificationSync); }, Index::type,
         once},
        {"click the footswitch",
         [&]
         {
             find<juce::Button>(*editor, "onSwitch_")->triggerClick();
             EXPECT_TRUE(tsbtest::messageLoopUntil("the footswitch off",
                                                   [this] { return !processor.onBypassParam->get(); }));
         },
         Index::onBypass, once},
        {"click 8x",
         [&]
         {
             strip.oversamplingToggles[3]->button->triggerClick();
             EXPECT_TRUE(tsbtest::messageLoopUntil("oversampling at 8x", [this]
                                                   { return processor.oversamplingParam->getIndex() == 3; }));
         },
         Index::oversampling, once},
        {"click 8x again",
         [&]
         {
             strip.oversamplingToggles[3]->button->triggerClick();
             EXPECT_TRUE(tsbtest::deliverPostedMessages());
         },
         Index::oversampling, nothing},
        {"show what the host set",
         [&]
         {
             processor.levelParam->setValueNotifyingHost(0.2f);
             dynamic_cast<juce::Timer&>(*editor).timerCallback();
             EXPECT_FLOAT_EQ(static_cast<float>(knob(*editor, "levelKnob_").getValue()), 0.2f);
         },
         Index::level,
         {"value "}},
        {"switch to B", [&] { typed.topPanel_->switchChannel(1, true); }, -1, nothing},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HostRecord record(processor);
        c.act();
        std::vector<std::string> expected;
        for (const auto& event : c.expected)
            expected.push_back(event + std::to_string(c.index));
        auto events = record.take();
        if (c.index < 0)
            events.erase(std::remove_if(events.begin(), events.end(),
                                        [](const std::string& e) { return e.rfind("value", 0) == 0; }),
                         events.end());
        EXPECT_EQ(events, expected);
    }
}

// The host closes the window while the person still holds a knob: the gesture ends with it, so
// the host does not keep the control touched.
TEST_F(Editor, AGestureStillOpenEndsWithTheWindow)
{
    HostRecord record(processor);
    juce::Slider knob;
    knob.setRange(0.0, 1.0);
    auto& sustain = *processor.sustainParam;
    auto gesture = std::make_unique<ParameterGesture>(knob, sustain,
                                                      [](double value) { return static_cast<float>(value); });
    {
        const juce::Slider::ScopedDragNotification held(knob);
        knob.setValue(0.7, juce::sendNotificationSync);
        gesture.reset();
    }
    const auto index = std::to_string(ParameterIndex::sustain);
    EXPECT_EQ(record.take(), (std::vector<std::string>{"begin " + index, "value " + index, "end " + index}));
}

// Every value bubble (the settings strip's INPUT and DRY/WET near the window's edges, the pedal's
// three knobs) stays whole inside the window at every size from the smallest to the largest,
// for every value its knob shows: whichever side the look offers (the framework picks among them
// by the room on the screen) keeps it inside.
TEST_F(Editor, EveryValueBubbleStaysWholeAtEverySize)
{
    auto editor = openEditor(processor);
    auto& strip = *dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor).settingsPanel_;
    strip.setVisible(true);
    const struct
    {
        const char* name;
        juce::Slider* knob;
    } knobs[] = {{"INPUT", strip.inputKnob.get()},
                 {"DRY/WET", strip.dryWetKnob.get()},
                 {"SUSTAIN", &knob(*editor, "sustainKnob_")},
                 {"TONE", &knob(*editor, "toneKnob_")},
                 {"LEVEL", &knob(*editor, "levelKnob_")}};

    std::vector<juce::Point<int>> widest;
    for (const auto& k : knobs)
    {
        const auto font = k.knob->getLookAndFeel().getSliderPopupFont(*k.knob);
        juce::Point<int> content;
        for (int step = 0; step <= 1000; ++step)
        {
            const auto size =
                Velnor::BubblePlacement::contentSizeFor(font, k.knob->getTextFromValue(step / 1000.0));
            content = {juce::jmax(content.x, size.x), juce::jmax(content.y, size.y)};
        }
        widest.push_back(content);
    }

    std::vector<int> widths;
    for (int width = EditorLayout::minimumWidth; width < EditorLayout::maximumWidth; width += 5)
        widths.push_back(width);
    widths.push_back(EditorLayout::maximumWidth);
    for (const int width : widths)
    {
        editor->setSize(width, juce::roundToInt(width * 650.0 / 530.0));
        for (std::size_t i = 0; i < std::size(knobs); ++i)
        {
            auto& slider = *knobs[i].knob;
            const int offered = slider.getLookAndFeel().getSliderPopupPlacement(slider);
            for (const auto side : {juce::BubbleComponent::above, juce::BubbleComponent::below,
                                    juce::BubbleComponent::left, juce::BubbleComponent::right})
                if ((offered & side) != 0)
                {
                    const auto bubble = editor->getLocalArea(
                        &slider,
                        Velnor::BubblePlacement::boundsFor(slider.getLocalBounds(), widest[i], side));
                    EXPECT_TRUE(editor->getLocalBounds().contains(bubble))
                        << knobs[i].name << " at " << editor->getWidth() << " wide, side " << side << ": "
                        << bubble.toString();
                }
        }
    }
}

TEST_F(Editor, SettingsButtonShowsAndHidesTheSettingsStrip)
{
    auto editor = openEditor(processor);
    auto* strip = editor->findChildWithID("FXSETTINGS");
    auto* header = editor->findChildWithID("TOP");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(strip->getBounds(), juce::Rectangle<int>(0, 29, 530, 31));
    EXPECT_EQ(header->getBounds(), juce::Rectangle<int>(0, 0, 530, 30));

    auto& typed = dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor);
    typed.topPanel_->settingsButton->onClick();
    EXPECT_TRUE(processor.settingsViewOpen);
    EXPECT_TRUE(strip->isVisible());
    typed.topPanel_->settingsButton->onClick();
    EXPECT_FALSE(processor.settingsViewOpen);
    EXPECT_FALSE(strip->isVisible());

    // A new editor opens the way the last one was left.
    processor.settingsViewOpen = true;
    editor.reset();
    editor = openEditor(processor);
    EXPECT_TRUE(editor->findChildWithID("FXSETTINGS")->isVisible());
}

TEST_F(Editor, ResizingClosesAnOpenMenu)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the popup";

    auto editor = openEditor(processor);
    editor->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    editor->setVisible(true);
    ASSERT_TRUE(tsbtest::messageLoopUntil("the editor to show", [&editor] { return editor->isShowing(); }));

    dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor).topPanel_->menu->showMenu();
    ASSERT_TRUE(tsbtest::messageLoopUntil(
        "the header menu to open", [] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));

    // Asked at once: left alone, a popup may also close by itself when the window system moves
    // the focus.
    editor->setSize(795, 975);
    EXPECT_EQ(juce::Component::getCurrentlyModalComponent(), nullptr);
}

// The header menu's look goes with the editor, while the menu may still be open, or closed but not
// yet gone (a closed menu's window stays until the message loop deletes it): the menu must no longer
// use the look by then. Only a build with the framework's assertions shows it (the look reports that
// it was destroyed while in use); the others fall back on the default look unseen.
TEST_F(Editor, AClosedEditorLeavesNoMenuWithItsLook)
{
    if (!tsbtest::hasDisplay())
        GTEST_SKIP() << "needs a display for the popup";

    const struct
    {
        const char* name;
        bool submenu;
        bool resized;
    } cases[] = {
        {"the header menu open", false, false},
        {"its size submenu open", true, false},
        {"the menu closed by a resize", false, true},
    };
    const auto foremostModal = [] { return juce::Component::getCurrentlyModalComponent(); };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tsbtest::FrameworkAssertions assertions;
        {
            auto editor = openEditor(processor);
            editor->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
            editor->setVisible(true);
            ASSERT_TRUE(
                tsbtest::messageLoopUntil("the editor to show", [&editor] { return editor->isShowing(); }));
            dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor&>(*editor).topPanel_->menu->showMenu();
            ASSERT_TRUE(tsbtest::messageLoopUntil("the header menu to open",
                                                  [&] { return foremostModal() != nullptr; }));
            if (c.submenu)
            {
                // Its last item opens the sizes.
                auto* menu = foremostModal();
                menu->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
                menu->keyPressed(juce::KeyPress(juce::KeyPress::rightKey));
                ASSERT_TRUE(tsbtest::messageLoopUntil("the size submenu to open",
                                                      [&] { return foremostModal() != menu; }));
            }
            if (c.resized)
            {
                editor->setSize(795, 975);
                ASSERT_EQ(foremostModal(), nullptr);
            }
        }
        EXPECT_EQ(assertions.reports(), "");
        EXPECT_TRUE(tsbtest::closeMenus());
    }
}

TEST_F(Editor, ManyEditorsComeAndGoWithoutLeavingALookAndFeelBehind)
{
    for (int round = 0; round < 12; ++round)
    {
        auto editor = openEditor(processor);
        EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &editor->getLookAndFeel());
        EXPECT_TRUE(tsbtest::deliverPostedMessages());
    }

    // Two instances' editors at once, closed in either order: the default look-and-feel is
    // always one that is alive, the open editor's own while there is one.
    TrivaneSkyBiscuitAudioProcessor second;
    for (const bool firstClosesFirst : {true, false})
    {
        auto first = openEditor(processor);
        auto other = openEditor(second);
        auto& stays = firstClosesFirst ? other : first;
        (firstClosesFirst ? first : other).reset();
        EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), &stays->getLookAndFeel());
        tsbtest::renderComponent(*stays);
        stays.reset();
        EXPECT_EQ(dynamic_cast<Velnor::LookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr)
            << "the framework's own default once no editor is open";
    }
}

TEST_F(Editor, PedalFacePictures)
{
    auto editor = openEditor(processor);
    tsbtest::saveArtefact(tsbtest::renderComponent(*editor), "editor-530x650");
    processor.settingsViewOpen = true;
    editor.reset();
    editor = openEditor(processor);
    editor->setSize(1060, 1300);
    tsbtest::saveArtefact(tsbtest::renderComponent(*editor), "editor-1060x1300-settings");
}
