#pragma once

#include <juce_graphics/juce_graphics.h>

// The level meter's bar shapes in a 58 x 30 design box (bars span x 4..54, y 7..23): entry 0
// is all ten bars in one path (the unlit meter), entries 1 to 10 the single bars from left
// to right. The meter scales them into its own bounds.
juce::Array<juce::Path> createMeterPaths();
