#pragma once

#include "FilmStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A toggle button drawn from a four-frame strip, the frame chosen by toggle and mouse state.
// This class's strip runs: off, off highlighted, on highlighted, on. Subclasses order their
// strips differently (the footswitch: off, off pressed, on, on pressed).
class Velnor4StateButton : public juce::Button
{
public:
    explicit Velnor4StateButton(const juce::String& name);
    ~Velnor4StateButton() override;

    void setImage(const juce::Image& newImage);

    // Size of one frame; 0 without an image.
    virtual int getFrameHeight() const;
    virtual int getFrameWidth() const;

protected:
    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

    Velnor::FilmStrip::ButtonState stateFor(bool highlighted, bool down) const;

    // Draws the frame over the whole button, at 40 % opacity while disabled.
    void drawButtonFrame(juce::Graphics& g, int frame) const;

private:
    static constexpr int framesPerStrip = 4;

    juce::Image image;
    Velnor::FilmStrip::Geometry geometry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Velnor4StateButton)
};
