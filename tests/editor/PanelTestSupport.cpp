#include "PanelTestSupport.h"

#include "DisplayRequests.h"
#include "EditorLayout.h"
#include "MouseActions.h"
#include "PatchXml.h"

#include <string>

namespace paneltest
{
StandInEditor::StandInEditor(Processor& processor) : audioProcessor(processor)
{
    setLookAndFeel(&lookAndFeel_);
    topPanel_ = std::make_unique<TopPanel>(processor, *this, TopPanel::Options{});
    addAndMakeVisible(*topPanel_);
    settingsPanel_ = std::make_unique<SettingsPanel>(processor, *this);
    addAndMakeVisible(*settingsPanel_);
    setSize(EditorLayout::defaultWidth, EditorLayout::defaultHeight);
}

StandInEditor::~StandInEditor()
{
    setLookAndFeel(nullptr);
}

void StandInEditor::resized()
{
    const auto scale = EditorLayout::interfaceScaleFor(getWidth());
    audioProcessor.uiScale = scale;
    topPanel_->setBounds(EditorLayout::headerStrip);
    topPanel_->setTransform(juce::AffineTransform::scale(scale));
    settingsPanel_->setBounds(EditorLayout::settingsStrip);
    settingsPanel_->setTransform(juce::AffineTransform::scale(scale));
    topPanel_->toFront(false);
}

RecordingServices::RecordingServices()
    : manualsFolder(
          juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile("User Manuals"))
{
}

void RecordingServices::chooseFileToSave(std::unique_ptr<juce::FileChooser>& holder,
                                         const juce::String& title, const juce::File& initialFileOrFolder,
                                         const juce::String& pattern, int flags,
                                         std::function<void(const juce::File&)> done)
{
    ++choosersOpened;
    chooserTitle = title;
    chooserStart = initialFileOrFolder;
    chooserPattern = pattern;

    if (desktopChooser)
    {
        SystemServices::chooseFileToSave(holder, title, initialFileOrFolder, pattern, flags, std::move(done));
        return;
    }

    // The chooser is made as the real one is, but never shown. As a real dialog does, it
    // answers later, on the message thread.
    holder = std::make_unique<juce::FileChooser>(title, initialFileOrFolder, pattern, true, false, nullptr);
    juce::MessageManager::callAsync([done = std::move(done), file = answer] { done(file); });
}

void RecordingServices::openWithSystem(const juce::File& fileOrFolder)
{
    opened.push_back(fileOrFolder);
}

void RecordingServices::openInBrowser(const juce::URL& url)
{
    browsed.push_back(url);
}

juce::File writePresetFile(const juce::File& file,
                           const std::vector<std::pair<juce::String, juce::String>>& values,
                           const juce::String& presetVersion)
{
    juce::XmlElement root(PatchXml::rootTag);
    root.setAttribute("version", "1.0");
    root.createNewChildElement("DeviceName")->addTextElement("Trivane SkyBiscuit");
    auto* properties = root.createNewChildElement("Properties");
    properties->setAttribute("deviceProductID", PatchXml::productIdentifier());
    properties->setAttribute("deviceVersion", "1.0.0");
    properties->setAttribute("presetVersion", presetVersion);

    for (const auto& [name, text] : values)
    {
        auto* value = properties->createNewChildElement("Value");
        value->setAttribute("property", name);
        value->setAttribute("type", text == "true" || text == "false" ? "boolean" : "number");
        value->addTextElement(text);
    }

    file.getParentDirectory().createDirectory();
    root.writeTo(file);
    return file;
}

juce::File writeText(const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    file.replaceWithText(text);
    return file;
}

PanelTest::PanelTest()
{
    presetFolder().deleteRecursively();
    presetFolder().createDirectory();
}

PanelTest::~PanelTest()
{
    // The editor goes first, so that closing what it left open answers nobody.
    standIn.reset();
    dismissAlerts();
    EXPECT_TRUE(tsbtest::deliverPostedMessages());
    presetFolder().deleteRecursively();
}

StandInEditor& PanelTest::editor()
{
    if (standIn == nullptr)
        standIn = std::make_unique<StandInEditor>(*processor);

    return *standIn;
}

void PanelTest::showOnScreen()
{
    auto& shown = editor();
    shown.setOpaque(true);
    shown.addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    shown.setTopLeftPosition(100, 100);
    shown.setVisible(true);
    shown.toFront(true);
    const auto showing = [&shown] { return shown.isShowing() && shown.getPeer() != nullptr; };
    ASSERT_TRUE(tsbtest::messageLoopUntil("the editor's window to show", showing));
    auto* peer = shown.getPeer();

    // The window manager frames the window, places it (which may move its content down by the
    // title bar) and then maps it, each a while after it was asked on a loaded machine: until
    // the display has the window on the screen, its place may still change.
    const auto onTheScreen = [peer] { return tsbtest::askTheDisplayAbout(*peer).viewable; };
    ASSERT_TRUE(tsbtest::messageLoopUntil("the window manager to put the editor's window on the screen",
                                          onTheScreen));
    ASSERT_TRUE(tsbtest::messageLoopUntil("the framework to hear of the editor's window's frame", [peer]
                                          { return static_cast<bool>(peer->getFrameSizeIfPresent()); }));

    // A popup menu closes itself while the program does not know that one of its windows has the
    // focus, which it learns from the display's focus event some time after the window shows.
    const auto focused = [peer] { return tsbtest::askTheDisplayAbout(*peer).focused; };
    ASSERT_TRUE(
        tsbtest::messageLoopUntil("the window manager to give the editor's window the focus", focused));
    ASSERT_TRUE(tsbtest::messageLoopUntil("the framework to hear that its window has the focus",
                                          [] { return juce::Process::isForegroundProcess(); }));

    // The window manager may still be at work on what it was asked before (to bring the window to
    // the front, to frame and place it), and its news of that closes a popup menu opened over the
    // window meanwhile: wait until it has answered a request made after them all.
    tsbtest::WindowManagerRoundTrip roundTrip(*peer);
    ASSERT_TRUE(tsbtest::messageLoopUntil("the window manager to answer a request made after the framework's",
                                          [&roundTrip] { return roundTrip.answered(); }));
    ASSERT_TRUE(tsbtest::deliverPostedMessages());

    // Mouse events and boxes over the editor are placed where the framework believes the window
    // is, from the display's news of its moves.
    std::string placed;
    const auto frameworkKnowsThePlace = [peer, &placed]
    {
        const auto onTheDisplay = tsbtest::askTheDisplayAbout(*peer).bounds;
        placed = "the display has " + onTheDisplay.toString().toStdString() + ", the framework " +
                 peer->getBounds().toString().toStdString();
        return onTheDisplay == peer->getBounds();
    };
    ASSERT_TRUE(tsbtest::messageLoopUntil(
        "the framework to know where the window manager placed the editor's window", frameworkKnowsThePlace))
        << placed;
}

float PanelTest::live(int index) const
{
    const auto* parameter = processor->getParameters()[index];
    return parameter != nullptr ? parameter->getValue() : -1.0f;
}

float PanelTest::stored(int channel, int index) const
{
    const auto& program = processor->programs[static_cast<size_t>(processor->getCurrentProgram())];
    return program.values[static_cast<size_t>(channel)][static_cast<size_t>(index)];
}

juce::String& PanelTest::presetPath(int channel) const
{
    return processor->programs[static_cast<size_t>(processor->getCurrentProgram())]
        .presetPath[static_cast<size_t>(channel)];
}

HostRecorder::HostRecorder(Processor& processorToWatch) : processor(processorToWatch)
{
    processor.addListener(this);
}

HostRecorder::~HostRecorder()
{
    processor.removeListener(this);
}

void HostRecorder::audioProcessorParameterChanged(juce::AudioProcessor*, int index, float value)
{
    parameterChanges.push_back({index, value, processor.isApplyingStoredValues()});
}

void HostRecorder::audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails& details)
{
    displayUpdates.push_back(details);
}

bool answerAlert(const juce::String& buttonText)
{
    juce::Component::SafePointer<juce::AlertWindow> alert(waitForAlert());

    if (alert == nullptr)
        return false;

    for (auto* child : alert->getChildren())
        if (auto* button = dynamic_cast<juce::Button*>(child);
            button != nullptr && button->getButtonText() == buttonText)
        {
            tsbtest::click(*button);
            return tsbtest::messageLoopUntil("the answered alert to go",
                                             [&alert] { return alert == nullptr || !alert->isVisible(); });
        }

    return false;
}

void dismissAlerts()
{
    for (int attempt = 0; attempt < 10 && foremostAlert() != nullptr; ++attempt)
    {
        foremostAlert()->exitModalState(0);
        EXPECT_TRUE(tsbtest::deliverPostedMessages());
    }
}
} // namespace paneltest
