#pragma once

#include <juce_graphics/juce_graphics.h>

// The pedal's face: a deep sky-blue metallic enclosure with a rounded edge, fine metal flake
// and a soft clear-coat sheen, printed in biscuit cream (knob labels and scales, the product's
// name, the selector's caption, the maker's mark), with four chrome screws and the LED's bezel,
// standing whole on a light biscuit-cream surface that takes its shadow. The printing sits
// around the places where the editor puts the controls.
class EnclosureArt final
{
public:
    static juce::Image background();
};
