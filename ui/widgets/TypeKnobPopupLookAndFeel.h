#pragma once

#include "VelnorLookAndFeel.h"

namespace Velnor
{
// The circuit-variant selector's menu font: the standard font at twice its height, because the
// pedal face is drawn at half scale and the menu opens over it.
class TypeKnobPopupLookAndFeel final : public LookAndFeel
{
public:
    TypeKnobPopupLookAndFeel();
    ~TypeKnobPopupLookAndFeel() override;

    juce::Font getPopupMenuFont() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TypeKnobPopupLookAndFeel)
};
} // namespace Velnor
