/*
 * Plays a film strip on a 24 Hz timer. Each tick advances the playhead over the strip's frames,
 * with a hold of holdSeconds × 24 ticks, and repaints. paint draws the playhead's frame through
 * FilmStrip::drawFrame, stretched to the bounds. A click hands the stored address to the launcher.
 */
#include "AnimationStrip.h"

namespace Velnor::Animation
{
// A 2400-pixel-tall image with a height of 100 gives 24 frames. A height of 0 or less counts as 1.
Strip::Strip(const juce::Image& stripImage, const int& height)
    : image(stripImage),
      // The frame height is given, not derived: rows below the last whole frame are never shown.
      geometry{stripImage.getHeight() / juce::jmax(1, height), stripImage.getWidth(), juce::jmax(1, height)},
      urlLauncher([](const juce::URL& address) { address.launchInDefaultBrowser(); })
{
    startTimerHz(timerHz);
}

Strip::~Strip()
{
    stopTimer();
}

void Strip::setURL(const juce::String& address)
{
    url = address;
}

void Strip::setURL(const char* address)
{
    url = juce::String(address);
}

void Strip::setHoldSeconds(const int& seconds)
{
    holdSeconds = seconds;
}

void Strip::setUrlLauncher(std::function<void(const juce::URL&)> launcher)
{
    urlLauncher = std::move(launcher);
}

void Strip::mouseDown(const juce::MouseEvent&)
{
    // A click does nothing while no address is set or the launcher has been cleared.
    if (url.isNotEmpty() && urlLauncher != nullptr)
        urlLauncher(juce::URL(url));
}

void Strip::paint(juce::Graphics& g)
{
    FilmStrip::drawFrame(g, image, geometry, playhead.getCurrentFrame(), getLocalBounds());
}

void Strip::timerCallback()
{
    // The default hold of 9 seconds is 216 ticks.
    playhead.advance(geometry.frameCount, holdSeconds * timerHz);
    repaint();
}
} // namespace Velnor::Animation
