#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// The maker's mark, which opens the About box: outlined, filled red under the pointer, grey while pressed.
class Logo final : public juce::DrawableButton
{
public:
    Logo();
    ~Logo() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Logo)
};
} // namespace Velnor::Button
