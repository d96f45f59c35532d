#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor
{
// The value label of a small knob that has a text box: it leaves the mouse wheel to the knob.
class KnobTextBoxLabel final : public juce::Label
{
public:
    KnobTextBoxLabel();
    ~KnobTextBoxLabel() override;

    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KnobTextBoxLabel)
};
} // namespace Velnor
