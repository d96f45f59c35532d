#pragma once

#include "VelnorLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor::Trivane::Menu
{
// The look of the header menu's popup. Its popup items are drawn by the base; it also carries
// a flat combo-box look (text inset, optional arrow) for boxes that want to match the menu.
class LookAndFeel final : public Velnor::LookAndFeel
{
public:
    LookAndFeel();
    ~LookAndFeel() override;

    void drawComboBox(juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox& box) override;
    void positionComboBoxText(juce::ComboBox& box, juce::Label& label) override;

    // Room left of a combo box's text, in pixels.
    int textIndent = 6;
    // Whether combo boxes show a small arrow at their right end.
    bool showArrow = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LookAndFeel)
};
} // namespace Velnor::Trivane::Menu
