/*
 * Draws a check-list row and an empty list's message straight onto a ListBox, in the proportions
 * CheckListRowLayout also uses: tick box three quarters of the row high against the tick column's
 * right edge, name 5 pixels after it.
 */
#include "CheckListRow.h"

namespace Velnor::CheckListRow
{
int tickColumnWidth(const juce::ListBox& list)
{
    return list.getRowHeight();
}

void paint(juce::Graphics& g, juce::ListBox& list, const juce::String& name, bool enabled, int width,
           int height)
{
    const auto x = tickColumnWidth(list);
    const auto tickWidth = static_cast<float>(height) * 0.75f;
    // Row height and height 20: the box is 15 square at x 5, y 2.5, so it ends at the column's
    // edge.
    list.getLookAndFeel().drawTickBox(g, list, static_cast<float>(x) - tickWidth,
                                      (static_cast<float>(height) - tickWidth) * 0.5f, tickWidth, tickWidth,
                                      enabled, true, true, false);

    // The name takes the rest of the row after a 5-pixel gap.
    const juce::Rectangle<int> textBounds{x + 5, 0, width - x - 5, height};
    juce::AttributedString text{name};
    text.setColour(
        list.findColour(juce::ListBox::textColourId, true).withMultipliedAlpha(enabled ? 1.0f : 0.6f));
    // 0.6 of the row height; with no word wrap and a text layout, a long name is cut, not
    // squeezed.
    text.setFont(static_cast<float>(textBounds.getHeight()) * 0.6f);
    text.setJustification(juce::Justification::centredLeft);
    text.setWordWrap(juce::AttributedString::WordWrap::none);

    juce::TextLayout layout;
    layout.createLayout(text, static_cast<float>(textBounds.getWidth()),
                        static_cast<float>(textBounds.getHeight()));
    layout.draw(g, textBounds.toFloat());
}

void paintEmptyMessage(juce::Graphics& g, const juce::ListBox& list, const juce::String& message)
{
    g.setColour(juce::Colour{0xff808080});
    g.setFont(0.5f * static_cast<float>(list.getRowHeight()));
    // Only the top half, so the message sits where the first rows would.
    g.drawText(message, 0, 0, list.getWidth(), list.getHeight() / 2, juce::Justification::centred, true);
}
} // namespace Velnor::CheckListRow
