/*
 * Opens the MIDI learn menu on a right press and leaves every other press to the slider's own
 * handling.
 */
#include "VelnorKnobMidiLearn.h"

#include "MidiLearnMenu.h"

// No interval is passed, so this knob's value is continuous.
VelnorKnobMidiLearn::VelnorKnobMidiLearn(const juce::String& name) : VelnorKnob(name) {}

VelnorKnobMidiLearn::~VelnorKnobMidiLearn() = default;

void VelnorKnobMidiLearn::mouseDown(const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown())
    {
        juce::Slider::mouseDown(e);
        return;
    }

    Velnor::MidiLearn::showMenu(*this);
}
