#pragma once

#include "FilmStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Shows one frame of a film strip chosen by a proportion 0..1 (the pedal's LED).
class VelnorImage final : public juce::Component
{
public:
    explicit VelnorImage(const juce::String& name);
    ~VelnorImage() override;

    // frameCount is the strip's number of frames (at least 1 for a valid image).
    void setImage(const juce::Image& newImage, int frameCount);

    // Repaints only when the frame changes, so a steady value costs nothing per timer tick.
    void setValue(float proportion);

    void paint(juce::Graphics& g) override;

private:
    juce::Image image;
    Velnor::FilmStrip::Geometry geometry;
    int currentFrame = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorImage)
};
