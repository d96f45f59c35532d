#pragma once

#include <juce_graphics/juce_graphics.h>

// The chrome stomp switch seen from above: a plain washer, the hex nut with its chamfered
// corners, the threaded bushing and the domed actuator. The strip's frames are off, off
// pressed, on, on pressed; a latching switch looks the same either way round, and pressing
// pushes the actuator down, so the pressed frames show it lower (smaller, with a shorter
// shadow and less light reaching it).
class FootswitchArt final
{
public:
    static juce::Image strip();
    static void paintFrame(juce::Image& frame, bool pressed);
};
