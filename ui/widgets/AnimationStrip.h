#pragma once

#include "FilmStrip.h"
#include "StripPlayhead.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velnor::Animation
{
// Plays a vertical film strip at 24 frames a second: forward, a hold on the last frame, back,
// and again. A click opens the web address it was given.
class Strip final : public juce::Component, public juce::Timer
{
public:
    // frameHeight must be at least 1; the strip holds image height / frameHeight frames.
    Strip(const juce::Image& image, const int& frameHeight);
    ~Strip() override;

    void setURL(const juce::String& address);
    void setURL(const char* address);
    void setHoldSeconds(const int& seconds);

    // Opens the address; the default hands it to the system's browser. Replaceable so that
    // nothing is launched where no browser may be started.
    void setUrlLauncher(std::function<void(const juce::URL&)> launcher);

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void timerCallback() override;

private:
    static constexpr int timerHz = 24;

    juce::Image image;
    FilmStrip::Geometry geometry;
    int holdSeconds = 9;
    StripPlayhead playhead;
    juce::String url;
    std::function<void(const juce::URL&)> urlLauncher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Strip)
};
} // namespace Velnor::Animation
