#include "SimpleDeviceManagerInputLevelMeter.h"

#include "InputLevelDisplay.h"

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
    // A hidden meter forgets its reading, so that it never shows a stale level when it
    // appears again.
    if (!isShowing())
    {
        level = 0.0f;
        return;
    }

    const auto measured = static_cast<float>(inputLevelGetter->getCurrentLevel());
    if (!InputLevelDisplay::isVisibleChange(level, measured))
        return;

    level = measured;
    repaint();
}

void SimpleDeviceManagerInputLevelMeter::paint(juce::Graphics& g)
{
    getLookAndFeel().drawLevelMeter(g, getWidth(), getHeight(), InputLevelDisplay::meterFill(level));
}
} // namespace Velnor
