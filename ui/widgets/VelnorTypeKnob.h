#pragma once

#include "TypeKnobPopupLookAndFeel.h"
#include "VelnorKnob.h"

// The circuit-variant selector: a ten-position film-strip knob. A click (pressed and released
// at the same point) opens a menu of the ten variant names with the current one ticked;
// dragging turns it like any knob. The second click of a double-click belongs to the menu the
// first one opened: it closes the menu, and neither opens another nor turns the knob.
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
    void mouseDoubleClick(const juce::MouseEvent& e) override;

    // The menu: items 1 to 10 named after the variants, the one of variantIndex (0..9) ticked.
    static juce::PopupMenu createVariantMenu(int variantIndex);

private:
    static constexpr juce::Point<int> noPress{-1000, -1000};

    PopupMenuFont2xLaf popupLookAndFeel;
    juce::Point<int> pressPosition = noPress;
    // The last release opened the menu; a click that follows it as a double-click's second
    // belongs to the menu.
    bool menuOpenedByLastClick = false;
    // The current click is the knob's own: its press came to the knob and did not belong to
    // the menu. A release or a double-click whose press the knob never had does nothing.
    bool clickIsOwn = false;

    void showVariantMenu();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VelnorTypeKnob)
};
