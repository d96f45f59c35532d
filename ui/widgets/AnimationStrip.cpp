#include "AnimationStrip.h"

namespace Velnor::Animation
{
Strip::Strip(const juce::Image& stripImage, const int& height)
    : image(stripImage), frameWidth(stripImage.getWidth()), frameHeight(juce::jmax(1, height)),
      frameCount(stripImage.getHeight() / frameHeight),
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
    if (url.isNotEmpty() && urlLauncher != nullptr)
        urlLauncher(juce::URL(url));
}

void Strip::paint(juce::Graphics& g)
{
    g.drawImage(image, 0, 0, getWidth(), getHeight(), 0, frameHeight * playhead.getCurrentFrame(), frameWidth,
                frameHeight, false);
}

void Strip::timerCallback()
{
    playhead.advance(frameCount, holdSeconds * timerHz);
    repaint();
}
} // namespace Velnor::Animation
