/*
 * Declares the settings cog button; its constructor loads the gear pictures for the off and on
 * states.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Button
{
// The settings cog.
class Gear final : public juce::DrawableButton
{
public:
    Gear();
    ~Gear() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Gear)
};
} // namespace Velnor::Button
