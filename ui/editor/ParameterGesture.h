#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

// A person's changes of one parameter, told to the host as change gestures: a host recording
// automation in touch or latch mode writes only while it sees the control touched. While the
// person holds a slider (a drag, a step of the wheel, a double-click's return) every change
// belongs to one gesture that ends when they let go; any other change (a click, a choice in a
// menu, a key) is a gesture of its own. A change that leaves the value as it is makes none, so a
// press that moves nothing touches nothing. Changes the editor makes itself (showing the
// parameters, presets, A/B) do not come through here and make none.
class ParameterGesture final : private juce::Slider::Listener
{
public:
    // The slider's value as the parameter's normalised value.
    using ToNormalised = std::function<float(double)>;

    // One change made at once, as a gesture of its own.
    static void setAtOnce(juce::RangedAudioParameter& parameter, float normalisedValue);

    // Sets the parameter from the slider whenever its value changes with notification, bracketed
    // as above; the slider must outlive this.
    ParameterGesture(juce::Slider& slider, juce::RangedAudioParameter& parameter, ToNormalised toNormalised);
    // Ends a gesture still open (the window closed while the person held the control).
    ~ParameterGesture() override;

private:
    void sliderValueChanged(juce::Slider* changed) override;
    void sliderDragStarted(juce::Slider* started) override;
    void sliderDragEnded(juce::Slider* ended) override;

    juce::Slider& slider;
    juce::RangedAudioParameter& parameter;
    ToNormalised toNormalised;
    bool held = false;
    bool gestureOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterGesture)
};
