/*
 * Works out where the parts of one popup-menu item go, and where a separator's line goes, from the
 * item's bounds and the font's metrics, so that drawing only adds colour and font. Sizes are
 * rounded with halves going to the even neighbour.
 */
#include "PopupMenuItemLayout.h"

#include <cmath>

namespace Velnor
{
int roundHalfEven(float value)
{
    // With the default rounding mode, nearbyint rounds 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(value));
}

PopupMenuItemLayout PopupMenuItemLayout::forItem(juce::Rectangle<int> area, float fontHeight,
                                                 float fontAscent, bool hasIcon, bool hasSubMenu)
{
    PopupMenuItemLayout layout;
    auto r = area.reduced(1);
    layout.background = r;

    // The horizontal inset is 5 pixels, or a twentieth of the width for narrow items: a 60-pixel
    // item gets 3.
    r.reduce(juce::jmin(5, area.getWidth() / 20), 0);

    const auto iconWidth = juce::jmin(r.getWidth(), roundHalfEven(fontHeight));
    layout.iconArea = r.removeFromLeft(iconWidth);
    const auto rowHeight = static_cast<float>(r.getHeight());
    layout.tickCentre = {static_cast<float>(iconWidth) * 0.75f, rowHeight * 0.55f};
    layout.tickRadius = rowHeight * 0.2f;

    if (hasIcon)
        r.removeFromLeft(roundHalfEven(fontHeight * 0.5f));

    if (hasSubMenu)
    {
        const auto arrowHeight = 0.6f * fontAscent;
        // Truncated, and never wider than what is left of the row.
        const auto arrowWidth = juce::jmin(r.getWidth(), static_cast<int>(arrowHeight));
        layout.hasArrow = true;
        layout.arrowHeight = arrowHeight;
        layout.arrowX = static_cast<float>(r.getRight() - arrowWidth);
        r.removeFromRight(arrowWidth);
        layout.arrowCentreY = static_cast<float>(r.getY() + r.getHeight() / 2);
    }

    r.removeFromRight(3);
    layout.textArea = r;
    return layout;
}

juce::Rectangle<int> PopupMenuItemLayout::separatorLine(juce::Rectangle<int> area)
{
    auto r = area.reduced(5, 0);
    // Example: a height of 19 gives 9 and a height of 20 gives 9.5, which rounds to 10; the line
    // is the next one-pixel row.
    r.removeFromTop(roundHalfEven(static_cast<float>(r.getHeight()) * 0.5f - 0.5f));
    return r.removeFromTop(1);
}
} // namespace Velnor
