#pragma once

#include "TypeKnobPopupLookAndFeel.h"
#include "VelnorKnob.h"

// The circuit-variant selector: a ten-position film-strip knob. A click (pressed and released
// at the same point) opens a menu of the ten variant names with the current one ticked;
// dragging turns it like any knob.
class VelnorTypeKnob final : public VelnorKnob
{
public:
    using PopupMenuFont2xLaf = Velnor::TypeKnobPopupLookAndFeel;

    // Slightly below 1/9, so the top position is 0.99999893, not 1.
    static constexpr double positionStep = 0.11111099272966385;

    explicit VelnorTypeKnob(const juce::String& name);
    ~VelnorTypeKnob() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    // The menu: items 1 to 10 named after the variants, the one of variantIndex (0..9) ticked.
    static juce::PopupMenu createVariantMenu(int variantIndex);

private:
    static constexpr juce::Point<int> noPress{-1000, -1000};

    PopupMenuFont2xLaf popupLookAndFeel;
    juce::Point<int> pressPosition = noPress;

    void showVariantMenu();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorTypeKnob)
};
