#pragma once

#include "KnobLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor
{
// A small vector-drawn rotary knob, 0..1 in steps of 0.001 (the settings strip's input volume
// and dry/wet mix).
class Knob final : public juce::Slider
{
public:
    using LookAndFeel = KnobLookAndFeel;

    Knob();
    ~Knob() override;

    void mouseDrag(const juce::MouseEvent& e) override;

    // Dims the dot ring as the value grows instead of brightening it.
    void setReversed(bool shouldBeReversed);

private:
    KnobLookAndFeel knobLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Knob)
};
} // namespace Velnor
