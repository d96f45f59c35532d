#include "TrivaneSkyBiscuitAudioProcessorEditor.h"
#include "../processor/ProcessorTestSupport.h"
#include "EditorSettingsFile.h"
#include "FactoryPresetCopy.h"
#include "Meter.h"
#include "PanelTop.h"
#include "SettingsDistortion.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// An editor as a host holds one: made through the processor, and handed back to it before it
// goes (the framework's wrappers do both).
struct EditorCloser
{
    void operator()(juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted(editor);
        delete editor;
    }
};
using OpenEditor = std::unique_ptr<juce::AudioProcessorEditor, EditorCloser>;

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
    void SetUp() override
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

TEST_F(Editor, FirstOpeningCopiesTheFactoryPresetsAndClosingRemembersIt)
{
    const auto folders = FactoryPresetCopy::installedFolders();
    ASSERT_TRUE(folders.firstSource.createDirectory());
    ASSERT_TRUE(folders.firstSource.getChildFile("V1 TRI REF Earth Movement.vtsbp").replaceWithText("<x/>"));
    {
        auto editor = openEditor(processor);
        ASSERT_NE(dynamic_cast<TrivaneSkyBiscuitAudioProcessorEditor*>(editor.get()), nullptr);
        EXPECT_EQ(editor->getWidth(), 530);
        EXPECT_EQ(editor->getHeight(), 650);
        EXPECT_TRUE(folders.destination.getChildFile("V1 TRI REF Earth Movement.vtsbp").existsAsFile());
        EXPECT_FALSE(EditorSettingsFile::defaultFile().exists()) << "written when the editor closes";
    }
    EXPECT_EQ(EditorSettingsFile::read(EditorSettingsFile::defaultFile()), (EditorSettings{530, 650, true}));

    // The next editor does not copy again: a deleted factory preset stays deleted.
    folders.destination.getChildFile("V1 TRI REF Earth Movement.vtsbp").deleteFile();
    openEditor(processor).reset();
    EXPECT_FALSE(folders.destination.getChildFile("V1 TRI REF Earth Movement.vtsbp").exists());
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
