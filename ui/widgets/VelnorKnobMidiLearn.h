#pragma once

#include "VelnorKnob.h"

// A film-strip knob whose right-click menu asks for MIDI learn or for clearing its controllers;
// it only broadcasts the request to its action listeners.
class VelnorKnobMidiLearn final : public VelnorKnob, public juce::ActionBroadcaster
{
public:
    static constexpr const char* midiLearnSender = "VelnorKnobMidiLearn";

    explicit VelnorKnobMidiLearn(const juce::String& name);
    ~VelnorKnobMidiLearn() override;

    void mouseDown(const juce::MouseEvent& e) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorKnobMidiLearn)
};
