#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// The menu button's three bars.
class Hamburger final : public juce::DrawableButton
{
public:
    Hamburger();
    ~Hamburger() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Hamburger)
};
} // namespace Velnor::Button
