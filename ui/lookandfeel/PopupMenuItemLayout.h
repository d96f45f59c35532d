#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Velnor
{
// Where the parts of one popup-menu item go. Every menu in the product lays its items out
// this way; the drawing only adds colours and the font.
struct PopupMenuItemLayout final
{
    // The highlight of a hovered item: the item less one pixel all round.
    juce::Rectangle<int> background;
    // Square-ish column on the left for the icon (or the tick), as wide as the font is high,
    // whatever the item's height: low items keep the full-size font.
    juce::Rectangle<int> iconArea;
    // The tick of an item without icon is a small triangle. Its centre is measured from the
    // item's own top-left corner, not from the icon column's.
    juce::Point<float> tickCentre;
    float tickRadius = 0.0f;
    // The sub-menu arrow: an open chevron from (arrowX, arrowCentreY - arrowHeight / 2) to
    // (arrowX + arrowHeight * 0.6, arrowCentreY) and back down.
    bool hasArrow = false;
    float arrowX = 0.0f;
    float arrowCentreY = 0.0f;
    float arrowHeight = 0.0f;
    // The item's text (left) and its shortcut (right) share this area.
    juce::Rectangle<int> textArea;

    // area: the item's bounds; fontHeight and fontAscent: the menu font's.
    static PopupMenuItemLayout forItem(juce::Rectangle<int> area, float fontHeight, float fontAscent,
                                       bool hasIcon, bool hasSubMenu);

    // The one-pixel line of a separator item, centred vertically and kept 5 pixels from either
    // end; empty when the item has no height.
    static juce::Rectangle<int> separatorLine(juce::Rectangle<int> area);
};

// Nearest integer with halves to the even neighbour, as the menu's sizes are rounded.
int roundHalfEven(float value);
} // namespace Velnor
