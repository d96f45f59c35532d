#pragma once

#include "Velnor4StateButton3PDT.h"

// A footswitch whose right-click menu asks for MIDI learn or for clearing its controllers; it
// only broadcasts the request to its action listeners. A right click neither switches it nor
// fires its click handler.
class Velnor4StateButton3PDTMidiLearn final : public Velnor4StateButton3PDT, public juce::ActionBroadcaster
{
public:
    static constexpr const char* midiLearnSender = "Velnor4StateButton3PDTMidiLearn";

    explicit Velnor4StateButton3PDTMidiLearn(const juce::String& name);
    ~Velnor4StateButton3PDTMidiLearn() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Velnor4StateButton3PDTMidiLearn)
};
