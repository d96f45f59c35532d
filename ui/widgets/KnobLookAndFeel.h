#pragma once

#include "KnobTextBoxLabel.h"
#include "VelnorLookAndFeel.h"

namespace Velnor
{
// The small settings knob's drawing: a ring of ten dots that grows brighter with the value, a
// grey disc that turns white under the pointer or while dragged, and a black pointer.
class KnobLookAndFeel final : public LookAndFeel
{
public:
    using SliderLabelComp = KnobTextBoxLabel;

    KnobLookAndFeel();
    ~KnobLookAndFeel() override;

    // Set from the first drag movement until the drag ends.
    bool dragging = false;
    // Dims the dots as the value grows instead of brightening them.
    bool reversed = false;

    // Opacity of the dot ring at a value 0..1.
    static float dotAlphaFor(double value, bool reversed);

    void drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPosProportional,
                          float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;
    juce::Label* createSliderTextBox(juce::Slider& slider) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KnobLookAndFeel)
};
} // namespace Velnor
