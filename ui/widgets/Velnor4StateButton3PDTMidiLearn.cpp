/*
 * Sends right clicks on the footswitch to the MIDI learn menu and every other click to the normal
 * button handling.
 */
#include "Velnor4StateButton3PDTMidiLearn.h"

#include "MidiLearnMenu.h"

Velnor4StateButton3PDTMidiLearn::Velnor4StateButton3PDTMidiLearn(const juce::String& name)
    : Velnor4StateButton3PDT(name)
{
}

Velnor4StateButton3PDTMidiLearn::~Velnor4StateButton3PDTMidiLearn() = default;

void Velnor4StateButton3PDTMidiLearn::mouseDown(const juce::MouseEvent& e)
{
    // The base never sees a right press, and the matching release goes to the menu instead of the
    // base.
    if (e.mods.isRightButtonDown())
        return;

    juce::Button::mouseDown(e);
}

void Velnor4StateButton3PDTMidiLearn::mouseUp(const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown())
    {
        juce::Button::mouseUp(e);
        return;
    }

    // The menu opens on release, after the press was withheld from the base.
    Velnor::MidiLearn::showMenu(*this);
}
