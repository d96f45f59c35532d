/*
 * Builds and runs the pedal editor. The constructor makes the editor's look-and-feel the framework
 * default, then build() reads the settings file, copies the factory presets, builds the artwork
 * container with its footswitch, LED and knobs, adds the header and settings panels, and ties
 * every control to its parameter through ParameterGesture objects. A 24 Hz timer then mirrors the
 * processor into the controls, clearing each change flag the processor raised once it has acted on
 * it. resized() places the artwork's children once and afterwards only rescales the three
 * containers. The destructor saves the settings and hands the default look-and-feel on through the
 * shared list of open editors.
 */
#include "TrivaneSkyBiscuitAudioProcessorEditor.h"

#include "EditorLayout.h"
#include "EditorSettingsFile.h"
#include "EffectContainer.h"
#include "FactoryPresetCopy.h"
#include "PanelTop.h"
#include "ParameterGesture.h"
#include "PresetPaths.h"
#include "SettingsDistortion.h"
#include "SharedConstants.h"
#include "TsbArtwork.h"
#include "Velnor4StateButton3PDT.h"
#include "VelnorImage.h"
#include "VelnorKnob10.h"
#include "VelnorTypeKnob.h"

#include <algorithm>
#include <vector>

// Returns a new editor for this processor; the caller takes ownership, as the framework's
// createEditor contract requires.
juce::AudioProcessorEditor* TrivaneSkyBiscuitAudioProcessor::createEditor()
{
    return new TrivaneSkyBiscuitAudioProcessorEditor(*this);
}

namespace
{
// The editors that are open, oldest first (message thread only). The framework keeps only a weak
// reference to its default look-and-feel, which each editor sets to its own; when the editor
// whose look-and-feel that is closes while others stay open, the default passes to the newest of
// them rather than back to the framework's own look.
std::vector<TrivaneSkyBiscuitAudioProcessorEditor*>& openEditors()
{
    // A function-local static, so the list exists before the first editor registers in it.
    static std::vector<TrivaneSkyBiscuitAudioProcessorEditor*> editors;
    return editors;
}

// Decodes an embedded image; an image in no known format comes back as a null image.
juce::Image decode(const void* data, int size)
{
    return juce::ImageFileFormat::loadFrom(data, static_cast<size_t>(size));
}

// Dismisses the topmost modal component, such as an open popup menu, with result 0; when nothing
// is modal it does nothing.
void endModalState()
{
    if (auto* modal = juce::Component::getCurrentlyModalComponent(0))
        modal->exitModalState(0);
}

// The name given here becomes the component's name, which resized() passes to
// EditorLayout::placementOf to find its bounds. The container only refers to the widget, so the
// returned owner must outlive it there.
template <typename Widget>
std::unique_ptr<Widget> placed(EffectContainer& container, const char* name)
{
    auto widget = std::make_unique<Widget>(name);
    container.addAndMakeVisible(*widget);
    return widget;
}

// The circuit-variant selector's position for the variant the parameter holds: one ninth per
// variant, in single precision.
float selectorPosition(const juce::AudioParameterChoice& type)
{
    // Example: variant index 4 gives 4 / 9 ≈ 0.444, and the mapping in buildPedal multiplies by 9
    // and rounds back to 4.
    return static_cast<float>(juce::roundToInt(type.getIndex())) / 9.0f;
}

// Shows the parameter on the knob and lets a person set it with the knob; showing never writes
// it back.
std::unique_ptr<ParameterGesture> bind(juce::Slider& knob, juce::AudioParameterFloat& parameter)
{
    // dontSendNotification keeps the knob's listeners, and so the gesture, from seeing this as a
    // change.
    knob.setValue(parameter.get(), juce::dontSendNotification);
    // The lambda turns a knob value in the parameter's own units into the normalised 0..1 value;
    // it holds the parameter by reference, so the parameter must outlive the gesture.
    return std::make_unique<ParameterGesture>(knob, parameter,
                                              [&parameter](double value)
                                              { return parameter.convertTo0to1(static_cast<float>(value)); });
}
} // namespace

TrivaneSkyBiscuitAudioProcessorEditor::PopupDisplayFont2xLaf::PopupDisplayFont2xLaf() = default;

TrivaneSkyBiscuitAudioProcessorEditor::PopupDisplayFont2xLaf::~PopupDisplayFont2xLaf() = default;

juce::Font TrivaneSkyBiscuitAudioProcessorEditor::PopupDisplayFont2xLaf::getSliderPopupFont(juce::Slider&)
{
    // 28 is twice the 14-point height of Velnor::LookAndFeel::getStandardFont, with the same
    // kerning.
    return juce::Font(typefaceSemiBold).withHeight(28.0f).withExtraKerningFactor(0.05f);
}

// The tooltip window shows tips for this editor with no delay (0 milliseconds).
TrivaneSkyBiscuitAudioProcessorEditor::TrivaneSkyBiscuitAudioProcessorEditor(
    TrivaneSkyBiscuitAudioProcessor& p)
    : juce::AudioProcessorEditor(p), audioProcessor(p), tooltipWindow_(this, 0)
{
    // Made the default before anything is built, so dialogs, menus and children made later without
    // a look-and-feel of their own draw with it.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel_);
    setLookAndFeel(&lookAndFeel_);

    // A construction that fails part-way (memory runs out) ends without the destructor, while the
    // members' destructors still run: the look-and-feel goes with them, and nothing may use it then.
    try
    {
        build();
        // Last: the destructor that takes the entry out again runs only for an editor that was
        // built to the end.
        openEditors().push_back(this);
    }
    catch (...)
    {
        // The editor is not yet in openEditors here, so this only moves the default away from the
        // member look-and-feel before it is destroyed; the exception then goes on.
        releaseLookAndFeel();
        throw;
    }
}

void TrivaneSkyBiscuitAudioProcessorEditor::build()
{
    lookAndFeel_.lightCornerResizer = false;
    baseWidth_ = EditorLayout::defaultWidth;
    baseHeight_ = EditorLayout::defaultHeight;

    // Must come first: copyFactoryPresets reads presetsCopied_, and its callback writes the width
    // and height read here back out with the new flag.
    readSettingsFile();
    copyFactoryPresets();
    buildPedal();

    topPanel_ = std::make_unique<TopPanel>(
        audioProcessor, *this,
        typename TopPanel::Options{true, false, EditorLayout::defaultWidth, EditorLayout::defaultHeight});
    addAndMakeVisible(*topPanel_);

    settingsPanel_ = std::make_unique<SettingsPanel>(audioProcessor, *this);
    // Added hidden; the visibility comes from the processor, so a reopened editor shows the
    // settings strip as it was left.
    addChildComponent(*settingsPanel_);
    settingsPanel_->setVisible(audioProcessor.settingsViewOpen);

    topPanel_->settingsButton->onClick = [this]
    {
        audioProcessor.settingsViewOpen = !audioProcessor.settingsViewOpen;
        settingsPanel_->setVisible(audioProcessor.settingsViewOpen);
    };

    // Only now, because floatKnobs reads the settings panel's knobs, which exist only after the
    // panel is made.
    for (const auto& [knob, parameter] : floatKnobs())
        sliderGestures_.push_back(bind(*knob, *parameter));

    for (size_t i = 0; i < settingsPanel_->oversamplingToggles.size(); ++i)
        settingsPanel_->oversamplingToggles[i]->button->onClick = [this, i]
        {
            auto& oversampling = *audioProcessor.oversamplingParam;
            ParameterGesture::setAtOnce(oversampling, oversampling.convertTo0to1(static_cast<float>(i)));
        };

    // Raised before the first timerCallback below, so that it acts on the processor's flags at
    // once instead of waiting for a change.
    audioProcessor.raiseAllChangeFlags();

    setResizable(true, true);
    // The aspect ratio is fixed before the first setSize, so that size and any later drag keep the
    // artwork's proportions.
    getConstrainer()->setFixedAspectRatio(static_cast<double>(EditorLayout::aspectRatio));

    // Set so that the setSize below, now that all three parts exist, runs the one-time placement
    // in resized().
    firstLayout_ = true;
    const auto size = EditorLayout::openingSize(baseWidth_, baseHeight_, audioProcessor.uiScale);
    setSize(size.x, size.y);
    setResizeLimits(EditorLayout::minimumWidth, EditorLayout::minimumHeight, EditorLayout::maximumWidth,
                    EditorLayout::maximumHeight);

    // Called once directly so the controls show the processor's state at once, not one tick (1/24
    // s) later.
    timerCallback();
    startTimerHz(24);
}

void TrivaneSkyBiscuitAudioProcessorEditor::buildPedal()
{
    effectContainer_ = std::make_unique<EffectContainer>(
        "effectContainer_", decode(TsbArtwork::background_png, TsbArtwork::background_pngSize));
    addAndMakeVisible(*effectContainer_);

    const auto footswitch = decode(TsbArtwork::footswitch_png, TsbArtwork::footswitch_pngSize);
    onSwitch_ = placed<Velnor4StateButton3PDT>(*effectContainer_, "onSwitch_");
    onSwitch_->setImage(footswitch);
    // Mirrors the bypass parameter without notification, so onClick does not fire.
    onSwitch_->setToggleState(audioProcessor.onBypassParam->get(), juce::dontSendNotification);
    onSwitch_->onClick = [this] {
        // By the time onClick runs the button has toggled; its new state goes to the parameter as
        // 1 or 0.
        ParameterGesture::setAtOnce(*audioProcessor.onBypassParam, onSwitch_->getToggleState() ? 1.0f : 0.0f);
    };

    const auto led = decode(TsbArtwork::led_png, TsbArtwork::led_pngSize);
    onBypassled_ = placed<VelnorImage>(*effectContainer_, "onBypassled_");
    onBypassled_->setImage(led, 4);

    // Bound to their parameters with the settings strip's knobs, once those exist (floatKnobs).
    const auto knob = decode(TsbArtwork::knob_png, TsbArtwork::knob_pngSize);
    // Pointers to the members, so one loop fills each owner and sets all three knobs up alike.
    const std::pair<std::unique_ptr<VelnorKnob10>*, const char*> knobs[] = {
        {&sustainKnob_, "sustainKnob_"},
        {&toneKnob_, "toneKnob_"},
        {&levelKnob_, "levelKnob_"},
    };
    for (const auto& [member, name] : knobs)
    {
        *member = placed<VelnorKnob10>(*effectContainer_, name);
        auto& slider = **member;
        slider.setImage(knob, 101);
        // A double-click, or a click with Alt held, sets the knob to 0.5.
        slider.setDoubleClickReturnValue(true, 0.5, juce::ModifierKeys::altModifier);
        slider.setLookAndFeel(&popupLookAndFeel_);
        // The value popup opens inside the half-scale artwork, shows while dragging and on hover,
        // and disappears 2000 ms after the mouse leaves.
        slider.setPopupDisplayEnabled(true, true, effectContainer_.get(), 2000);
    }

    const auto selector = decode(TsbArtwork::selector_png, TsbArtwork::selector_pngSize);
    scaleKnob_ = placed<VelnorTypeKnob>(*effectContainer_, "scaleKnob_");
    scaleKnob_->setImage(selector, 10);
    scaleKnob_->setValue(selectorPosition(*audioProcessor.typeParam), juce::dontSendNotification);
    // A double-click or Alt-click returns the selector to position 0, the first variant.
    scaleKnob_->setDoubleClickReturnValue(true, 0.0, juce::ModifierKeys::altModifier);
    scaleKnob_->setScrollWheelEnabled(true);
    auto& type = *audioProcessor.typeParam;
    // Turns a selector position back into a variant: 0.45 × 9 = 4.05 rounds to 4, which goes to
    // the parameter as convertTo0to1(4). type is held by reference and must outlive the gesture.
    sliderGestures_.push_back(std::make_unique<ParameterGesture>(
        *scaleKnob_, type,
        [&type](double value)
        { return type.convertTo0to1(static_cast<float>(juce::roundToInt(value * 9.0))); }));
}

TrivaneSkyBiscuitAudioProcessorEditor::~TrivaneSkyBiscuitAudioProcessorEditor()
{
    // Settings first, while the size fields are intact; the timer stops next so no tick runs on
    // members being torn down; popups close before the look-and-feel they draw with is released.
    writeSettingsFile();
    stopTimer();
    endModalState();
    releaseLookAndFeel();
}

void TrivaneSkyBiscuitAudioProcessorEditor::releaseLookAndFeel()
{
    // The editor drops its own look-and-feel; the member itself is destroyed after the children,
    // being declared first.
    setLookAndFeel(nullptr);
    auto& editors = openEditors();
    // Removing an editor that is not listed, as after a failed construction, changes nothing.
    editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
    // Example: editors A, B and C open in that order, so C's look-and-feel is the default; closing
    // C makes B's the default. Closing A then leaves B's in place. nullptr returns the framework
    // to its built-in look.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel_)
        juce::LookAndFeel::setDefaultLookAndFeel(editors.empty() ? nullptr : &editors.back()->lookAndFeel_);
}

void TrivaneSkyBiscuitAudioProcessorEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
}

void TrivaneSkyBiscuitAudioProcessorEditor::resized()
{
    // Returns until all three parts exist, so a resize during construction lays nothing out.
    if (effectContainer_ == nullptr || topPanel_ == nullptr || settingsPanel_ == nullptr)
        return;

    if (firstLayout_)
    {
        // The artwork and its children are placed once, at artwork size and by name; later resizes
        // only change the transforms below, never these bounds.
        effectContainer_->setBounds(0, 0, EditorLayout::artworkWidth, EditorLayout::artworkHeight);
        for (auto* child : effectContainer_->getChildren())
            child->setBounds(EditorLayout::placementOf(child->getName()));
        firstLayout_ = false;
    }

    const float scale = EditorLayout::interfaceScaleFor(getWidth());
    // Stored in the processor, where openingSize reads it, so a reopened editor opens at the same
    // scale.
    audioProcessor.uiScale = scale;
    // The artwork is laid out at twice the default size, hence the half: at scale 1.5 it is drawn
    // at 0.75.
    effectContainer_->setTransform(juce::AffineTransform::scale(scale * 0.5f));
    topPanel_->setBounds(EditorLayout::headerStrip);
    topPanel_->setTransform(juce::AffineTransform::scale(scale));
    settingsPanel_->setBounds(EditorLayout::settingsStrip);
    settingsPanel_->setTransform(juce::AffineTransform::scale(scale));
    // Raises the header above its siblings and asks for keyboard focus.
    topPanel_->toFront(true);

    // Resizing the window closes an open popup menu.
    endModalState();
}

std::array<std::pair<juce::Slider*, juce::AudioParameterFloat*>, 5>
TrivaneSkyBiscuitAudioProcessorEditor::floatKnobs() const
{
    auto& p = audioProcessor;
    // The settings panel must exist before this is called; the order is that documented in the
    // header.
    return {{{settingsPanel_->inputKnob.get(), p.inputVolParam},
             {settingsPanel_->dryWetKnob.get(), p.dryWetParam},
             {sustainKnob_.get(), p.sustainParam},
             {toneKnob_.get(), p.toneParam},
             {levelKnob_.get(), p.levelParam}}};
}

void TrivaneSkyBiscuitAudioProcessorEditor::showParameterValues()
{
    auto& p = audioProcessor;
    // Every control is set without notification, so mirroring the processor never starts a gesture
    // back into it.
    onSwitch_->setToggleState(p.onBypassParam->get(), juce::dontSendNotification);
    for (const auto& [knob, parameter] : floatKnobs())
        knob->setValue(parameter->get(), juce::dontSendNotification);
    scaleKnob_->setValue(selectorPosition(*p.typeParam), juce::dontSendNotification);
    // Exactly the toggle at the choice's index is on; every other one is off.
    const int oversampling = juce::roundToInt(p.oversamplingParam->getIndex());
    for (size_t i = 0; i < settingsPanel_->oversamplingToggles.size(); ++i)
        settingsPanel_->oversamplingToggles[i]->button->setToggleState(oversampling == static_cast<int>(i),
                                                                       juce::dontSendNotification);
}

void TrivaneSkyBiscuitAudioProcessorEditor::timerCallback()
{
    auto& p = audioProcessor;
    // The LED follows the bypass parameter on every tick, whatever flags are raised.
    const bool on = p.onBypassParam->get();
    onBypassled_->setValue(on ? 1.0f : 0.0f);

    // The flag is cleared only after the controls have been refreshed.
    if (p.controlsNeedRefresh)
    {
        showParameterValues();
        p.controlsNeedRefresh = false;
    }

    // The meter reads 0 while the effect is bypassed.
    const float level = on ? p.fuzz.getMeterLevel() : 0.0f;
    settingsPanel_->inputMeter->setLevel(level);

    if (p.presetNameNeedsRefresh)
    {
        // The header shows a channel's preset and copy direction the same way after its own
        // switch; the channel is live already, so nothing is applied.
        topPanel_->switchChannel(static_cast<int>(Velnor::CurrentProgram::activeChannel(p)), false);
        p.presetNameNeedsRefresh = false;
    }

    if (p.presetModifiedCheckPending)
    {
        // Clears the flag once the preset list has checked its modified state.
        topPanel_->presetList->checkModified();
        p.presetModifiedCheckPending = false;
    }
}

// Messages from any broadcaster this editor listens to are ignored.
void TrivaneSkyBiscuitAudioProcessorEditor::actionListenerCallback(const juce::String&) {}

void TrivaneSkyBiscuitAudioProcessorEditor::readSettingsFile()
{
    // Overwrites the width and height set in build() with what the settings file holds.
    const auto settings = EditorSettingsFile::read(EditorSettingsFile::defaultFile());
    presetsCopied_ = settings.presetsCopied;
    baseWidth_ = settings.baseWidth;
    baseHeight_ = settings.baseHeight;
}

void TrivaneSkyBiscuitAudioProcessorEditor::writeSettingsFile()
{
    // Whether the write succeeded is not checked here.
    writeSettings(presetsCopied_);
}

bool TrivaneSkyBiscuitAudioProcessorEditor::writeSettings(bool copied) const
{
    // The fields go in the order width, height, copied flag.
    return EditorSettingsFile::write(EditorSettingsFile::defaultFile(), {baseWidth_, baseHeight_, copied});
}

void TrivaneSkyBiscuitAudioProcessorEditor::copyFactoryPresets()
{
    // The copy step gets the current flag, the installed folders and a way to save the flag; its
    // result becomes the new flag. The callback uses the width and height read just before.
    presetsCopied_ = FactoryPresetCopy::copy(presetsCopied_, FactoryPresetCopy::installedFolders(),
                                             [this](bool copied) { return writeSettings(copied); });
}

float TrivaneSkyBiscuitAudioProcessorEditor::getUiScale() const
{
    return audioProcessor.uiScale;
}

void TrivaneSkyBiscuitAudioProcessorEditor::createPresetFolder()
{
    const auto folder = getPresetFolder(false);
    // The folder (and any missing parent folders) is created only when it is not a directory yet.
    if (!folder.isDirectory())
        folder.createDirectory();
}

void TrivaneSkyBiscuitAudioProcessorEditor::refreshPresetList(const juce::String& path)
{
    // The list is rebuilt first, so that a preset just saved at path is in it when it is shown.
    topPanel_->presetList->refreshList();
    topPanel_->presetList->showPreset(path);
}
