#pragma once

#include "TrivaneSkyBiscuitAudioProcessor.h"
#include "VelnorLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class EffectContainer;
class ParameterGesture;
class Velnor4StateButton3PDT;
class VelnorImage;
class VelnorKnob10;
class VelnorTypeKnob;

namespace Velnor::Trivane::Panel
{
template <typename Processor, typename Editor>
class Top;

namespace Settings
{
template <typename Processor, typename Editor>
class Distortion;
} // namespace Settings
} // namespace Velnor::Trivane::Panel

// The plug-in's window content: the pedal face. It lays out the pedal artwork and controls once
// at twice the default size and scales them with the window, mirrors the processor's parameters,
// programs and presets into the controls 24 times a second, keeps a small settings file (the
// default window size, whether the factory presets were copied) and copies the factory presets
// into the user's preset folder on first use.
class TrivaneSkyBiscuitAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                    public juce::Timer,
                                                    public juce::ActionListener
{
public:
    using TopPanel =
        Velnor::Trivane::Panel::Top<TrivaneSkyBiscuitAudioProcessor, TrivaneSkyBiscuitAudioProcessorEditor>;
    using SettingsPanel = Velnor::Trivane::Panel::Settings::Distortion<TrivaneSkyBiscuitAudioProcessor,
                                                                       TrivaneSkyBiscuitAudioProcessorEditor>;

    // The look-and-feel of the three pedal knobs: their value popups open inside the artwork
    // container, which is drawn at half scale, so the popup text is twice the usual height.
    class PopupDisplayFont2xLaf final : public Velnor::LookAndFeel
    {
    public:
        PopupDisplayFont2xLaf();
        ~PopupDisplayFont2xLaf() override;

        juce::Font getSliderPopupFont(juce::Slider& slider) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PopupDisplayFont2xLaf)
    };

    explicit TrivaneSkyBiscuitAudioProcessorEditor(TrivaneSkyBiscuitAudioProcessor& processor);
    ~TrivaneSkyBiscuitAudioProcessorEditor() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    void actionListenerCallback(const juce::String& message) override;

    // Writes the default window size and the copied flag to the settings file.
    void writeSettingsFile();

    float getUiScale() const;
    void createPresetFolder();
    void refreshPresetList(const juce::String& path);

private:
    Velnor::LookAndFeel lookAndFeel_;
    PopupDisplayFont2xLaf popupLookAndFeel_;

public:
    TrivaneSkyBiscuitAudioProcessor& audioProcessor;

    bool presetsCopied_ = false;
    // The window size at interface scale 1, remembered by "Set current as default".
    int baseWidth_ = 530;
    int baseHeight_ = 650;

private:
    bool firstLayout_ = true;
    std::unique_ptr<EffectContainer> effectContainer_;
    std::unique_ptr<Velnor4StateButton3PDT> onSwitch_;
    std::unique_ptr<VelnorImage> onBypassled_;
    std::unique_ptr<VelnorKnob10> sustainKnob_;
    std::unique_ptr<VelnorKnob10> toneKnob_;
    std::unique_ptr<VelnorKnob10> levelKnob_;
    std::unique_ptr<VelnorTypeKnob> scaleKnob_;
    juce::TooltipWindow tooltipWindow_;

public:
    std::unique_ptr<TopPanel> topPanel_;
    std::unique_ptr<SettingsPanel> settingsPanel_;

private:
    // What a person does with the sliders reaches the parameters through these, as gestures;
    // they go before the sliders they follow.
    std::vector<std::unique_ptr<ParameterGesture>> sliderGestures_;

    // Everything the constructor makes once the look-and-feel is in place.
    void build();
    // Takes the look-and-feel off the editor and, when it is the framework's default, hands the
    // default on to the newest other open editor (or back to the framework's own).
    void releaseLookAndFeel();
    void readSettingsFile();
    // Writes the settings file with the given "copied" flag; answers whether it was written.
    bool writeSettings(bool copied) const;
    void copyFactoryPresets();
    void buildPedal();
    // The five knobs that show a float parameter as it is (the settings strip's two, then the
    // pedal's three), each with the parameter it shows and sets.
    std::array<std::pair<juce::Slider*, juce::AudioParameterFloat*>, 5> floatKnobs() const;
    void showParameterValues();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TrivaneSkyBiscuitAudioProcessorEditor)
};
