#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// A vertical film strip: equal frames stacked from the top, frame 0 first. Each frame is
// painted in place through an image that shares the strip's pixels.
class FilmStrip final
{
public:
    using FramePainter = std::function<void(juce::Image& frame, int index)>;

    static juce::Image make(juce::Rectangle<int> frameSize, int frameCount, const FramePainter& paintFrame);
};
