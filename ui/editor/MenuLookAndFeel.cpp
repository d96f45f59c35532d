/*
 * Draws combo boxes as a flat fill in the box's background colour. When showArrow is set, a small
 * grey triangle sits in a 14-pixel strip at the right end, and the text label is laid out to stop
 * short of that strip.
 */
#include "MenuLookAndFeel.h"

#include "SharedConstants.h"

namespace Velnor::Trivane::Menu
{
namespace
{
constexpr int arrowRoom = 14;
}

LookAndFeel::LookAndFeel() = default;

LookAndFeel::~LookAndFeel() = default;

void LookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int, int, int,
                               juce::ComboBox& box)
{
    g.setColour(box.findColour(juce::ComboBox::backgroundColourId));
    g.fillRect(0, 0, width, height);

    // A box no wider than the strip gets its fill but no arrow.
    if (!showArrow || width <= arrowRoom)
        return;

    // For a 100-pixel box the centre is x 93, so the triangle spans 89 to 97, with its point 3
    // pixels below the vertical middle.
    const auto centreX = static_cast<float>(width - arrowRoom / 2);
    const auto centreY = static_cast<float>(height) * 0.5f;
    juce::Path arrow;
    arrow.addTriangle(centreX - 4.0f, centreY - 2.0f, centreX + 4.0f, centreY - 2.0f, centreX,
                      centreY + 3.0f);
    g.setColour(greyColour.withMultipliedAlpha(box.isEnabled() ? 1.0f : 0.5f));
    g.fillPath(arrow);
}

void LookAndFeel::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    const auto right = showArrow ? arrowRoom : 0;
    // jmax stops the width going negative; a 15-pixel box with the arrow gives 15 - 6 - 14 = -5,
    // so the label gets width 0.
    label.setBounds(textIndent, 0, juce::jmax(0, box.getWidth() - textIndent - right), box.getHeight());
    label.setFont(getComboBoxFont(box));
}
} // namespace Velnor::Trivane::Menu
