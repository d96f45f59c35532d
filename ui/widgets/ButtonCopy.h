#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// The A/B copy arrow: it points right while the toggle state is off and left while it is on.
class Copy final : public juce::DrawableButton
{
public:
    Copy();
    ~Copy() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Copy)
};
} // namespace Velnor::Button
