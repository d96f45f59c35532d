#pragma once

#include "Velnor4StateButton.h"

// A footswitch with its own LED in the strip: while switched on it shows the lit frame only
// when told the LED is on, so the switch can follow the effect rather than the click.
class Velnor4StateButton3PDTLed final : public Velnor4StateButton
{
public:
    explicit Velnor4StateButton3PDTLed(const juce::String& name);
    ~Velnor4StateButton3PDTLed() override;

    // Repaints only when the LED flag changes.
    void setLedState(bool on);

protected:
    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

private:
    bool ledOn = false;
    // Starts true so that the first report of an unlit LED still paints it.
    bool lastLedState = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Velnor4StateButton3PDTLed)
};
