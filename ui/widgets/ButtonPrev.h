#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// An arrow pointing left (the previous preset).
class Prev final : public juce::DrawableButton
{
public:
    Prev();
    ~Prev() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Prev)
};
} // namespace Velnor::Button
