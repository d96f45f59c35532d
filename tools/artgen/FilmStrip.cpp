/*
 * Allocates one cleared ARGB image frameCount frames tall and lets the painter draw each frame,
 * top first, through a clipped view of those pixels.
 */
#include "FilmStrip.h"

juce::Image FilmStrip::make(juce::Rectangle<int> frameSize, int frameCount, const FramePainter& paintFrame)
{
    const auto w = frameSize.getWidth();
    const auto h = frameSize.getHeight();
    juce::Image strip(juce::Image::ARGB, w, h * frameCount, true);
    for (int index = 0; index < frameCount; ++index)
    {
        auto frame = strip.getClippedImage({0, index * h, w, h});
        paintFrame(frame, index);
    }
    return strip;
}
