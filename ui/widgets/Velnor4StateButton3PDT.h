#pragma once

#include "Velnor4StateButton.h"

// The pedal's footswitch: a latching switch whose strip runs off, off pressed, on, on pressed.
class Velnor4StateButton3PDT : public Velnor4StateButton
{
public:
    explicit Velnor4StateButton3PDT(const juce::String& name);
    ~Velnor4StateButton3PDT() override;

protected:
    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Velnor4StateButton3PDT)
};
