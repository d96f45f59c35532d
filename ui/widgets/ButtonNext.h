#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// An arrow pointing right (the next preset).
class Next final : public juce::DrawableButton
{
public:
    Next();
    ~Next() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Next)
};
} // namespace Velnor::Button
