#include "SimpleDeviceManagerInputLevelMeter.h"

#include <cmath>

namespace Velnor
{
SimpleDeviceManagerInputLevelMeter::SimpleDeviceManagerInputLevelMeter(juce::AudioDeviceManager& m)
    : manager(m), inputLevelGetter(m.getInputLevelGetter())
{
    startTimerHz(20);
}

SimpleDeviceManagerInputLevelMeter::~SimpleDeviceManagerInputLevelMeter() = default;

void SimpleDeviceManagerInputLevelMeter::timerCallback()
{
    if (!isShowing())
    {
        level = 0.0f;
        return;
    }

    const auto newLevel = static_cast<float>(inputLevelGetter->getCurrentLevel());
    if (std::abs(level - newLevel) > 0.005f)
    {
        level = newLevel;
        repaint();
    }
}

void SimpleDeviceManagerInputLevelMeter::paint(juce::Graphics& g)
{
    getLookAndFeel().drawLevelMeter(g, getWidth(), getHeight(), std::exp(std::log(level) / 3.0f));
}
} // namespace Velnor
