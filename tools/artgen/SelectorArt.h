#pragma once

#include <juce_graphics/juce_graphics.h>

// The circuit-variant selector: a chrome-rimmed window of smoked glass in which the chosen
// variant's name glows in biscuit cream, with a drop-down chevron at the right end (a click
// opens the list), over a row of ten position dots with the chosen one lit. Frame k shows
// variant k, named as in the selector's menu.
class SelectorArt final
{
public:
    static juce::Image strip();
    static void paintFrame(juce::Image& frame, int variant);
};
