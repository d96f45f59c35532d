#pragma once

#include "FilmStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A rotary slider that draws the frame of a film strip matching its value instead of the
// framework's knob. Subclasses differ in their range step, value text and mouse handling.
class VelnorKnob : public juce::Slider
{
public:
    // Range 0..1 in steps of interval (0: continuous); the subclasses differ in the step.
    explicit VelnorKnob(const juce::String& name, double interval = 0.0);
    ~VelnorKnob() override;

    // frameCount is the strip's number of frames (at least 1 for a valid image).
    void setImage(const juce::Image& newImage, int frameCount);

    // The knobs keep full opacity when disabled.
    void paint(juce::Graphics& g) override;

private:
    juce::Image image;
    Velnor::FilmStrip::Geometry geometry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorKnob)
};
