#pragma once

// What the panel tests share: a processor made as the plug-in's wrapper makes it, a small
// stand-in for the editor that offers exactly the members the panels reach, desktop services
// that record instead of opening anything, and helpers for the preset folder of the test's
// temporary home.

#include "../processor/ProcessorTestSupport.h"
#include "AlertActions.h"
#include "FileSizeLimit.h"
#include "PanelTop.h"
#include "PresetPaths.h"
#include "SettingsDistortion.h"
#include "SystemServices.h"
#include "TrivaneSkyBiscuitAudioProcessor.h"
#include "UiTestSupport.h"
#include "VelnorLookAndFeel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace paneltest
{
using Processor = TrivaneSkyBiscuitAudioProcessor;
namespace Index = ParameterIndex;

// The editor as far as the panels see it: the header at the top, the settings strip under it,
// the members the header's menu writes, and the interface scale the About box reads.
class StandInEditor final : public juce::Component
{
public:
    using TopPanel = Velnor::Trivane::Panel::Top<Processor, StandInEditor>;
    using SettingsPanel = Velnor::Trivane::Panel::Settings::Distortion<Processor, StandInEditor>;

    explicit StandInEditor(Processor& processor);
    ~StandInEditor() override;

    float getUiScale() const { return audioProcessor.uiScale; }
    void writeSettingsFile() { ++settingsFileWrites; }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::darkslategrey); }
    void resized() override;

    Processor& audioProcessor;
    Velnor::LookAndFeel lookAndFeel_;
    int baseWidth_ = 530;
    int baseHeight_ = 650;
    int settingsFileWrites = 0;
    std::unique_ptr<TopPanel> topPanel_;
    std::unique_ptr<SettingsPanel> settingsPanel_;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(StandInEditor)
};

// Desktop services that only record what they were asked; the save dialog answers with the
// file a test chose (or with none, as a cancelled dialog does), unless a test asks for the
// desktop's own dialog, which the test then works as a person would.
class RecordingServices final : public Velnor::SystemServices
{
public:
    RecordingServices();

    void chooseFileToSave(std::unique_ptr<juce::FileChooser>& holder, const juce::String& title,
                          const juce::File& initialFileOrFolder, const juce::String& pattern, int flags,
                          std::function<void(const juce::File&)> done) override;
    void openWithSystem(const juce::File& fileOrFolder) override;
    void openInBrowser(const juce::URL& url) override;
    juce::File userManualsFolder() override { return manualsFolder; }

    juce::File answer;
    bool desktopChooser = false;
    std::vector<juce::File> opened;
    std::vector<juce::URL> browsed;
    int choosersOpened = 0;
    juce::String chooserTitle;
    juce::File chooserStart;
    juce::String chooserPattern;
    // In the test's temporary home, never the machine-wide folder.
    juce::File manualsFolder;

private:
    ScopedReplacement replacement{*this};
};

// Writes a preset file of the given values (parameter name to element text) as the product
// writes them, or any text at all.
juce::File writePresetFile(const juce::File& file,
                           const std::vector<std::pair<juce::String, juce::String>>& values,
                           const juce::String& presetVersion = "1.0");
juce::File writeText(const juce::File& file, const juce::String& text);

// A processor test with the stand-in editor and a fresh, empty preset folder in the test's
// temporary home; the recording services stand in for the desktop.
class PanelTest : public ProcessorTest
{
protected:
    PanelTest();
    ~PanelTest() override;

    juce::File presetFolder() const { return getPresetFolder(false); }
    StandInEditor& editor();
    StandInEditor::TopPanel& top() { return *editor().topPanel_; }
    // Puts the stand-in editor into a window of its own on the display and waits until it shows.
    void showOnScreen();

    // The live value of a parameter and of the values stored in the current program.
    float live(int index) const;
    float stored(int channel, int index) const;
    juce::String& presetPath(int channel) const;

    RecordingServices services;

private:
    std::unique_ptr<StandInEditor> standIn;
};

// What a host learns from the processor: parameter changes (and whether each arrived while the
// processor applied a whole set of stored values, which the circuit takes together) and the
// "something changed" calls.
class HostRecorder final : public juce::AudioProcessorListener
{
public:
    explicit HostRecorder(Processor& processorToWatch);
    ~HostRecorder() override;

    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value) override;
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details) override;

    struct Change
    {
        int index;
        float value;
        bool whileApplying;
    };

    std::vector<Change> parameterChanges;
    std::vector<ChangeDetails> displayUpdates;

private:
    Processor& processor;
};

using tsbtest::foremostAlert;
using tsbtest::waitForAlert;
// Waits for an alert to appear, presses the button with the given text, waits for it to go.
bool answerAlert(const juce::String& buttonText);
// Closes every alert still open (with its first button).
void dismissAlerts();

} // namespace paneltest
