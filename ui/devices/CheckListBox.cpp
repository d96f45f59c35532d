#include "CheckListBox.h"

#include "CheckListRowLayout.h"

namespace Velnor
{
CheckListBox::CheckListBox(const juce::String& noItemsText)
    : juce::ListBox({}, nullptr), noItemsMessage(noItemsText)
{
    setOutlineThickness(1);
}

CheckListBox::~CheckListBox() = default;

void CheckListBox::paintOverChildren(juce::Graphics& g)
{
    juce::ListBox::paintOverChildren(g);
    if (getNumRows() == 0)
        paintNoItemsMessage(g);
}

void CheckListBox::paintNoItemsMessage(juce::Graphics& g)
{
    // In the upper half, where the first items would be, in a quiet grey at half a row's height.
    const auto area = getLocalBounds().removeFromTop(getHeight() / 2);
    g.setColour(juce::Colour{0xff808080});
    g.setFont(0.5f * static_cast<float>(getRowHeight()));
    g.drawText(noItemsMessage, area, juce::Justification::centred, true);
}

void CheckListBox::listBoxItemClicked(int row, const juce::MouseEvent& e)
{
    selectRow(row);
    if (e.x < getTickX())
        flipEnablement(row);
}

void CheckListBox::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    flipEnablement(row);
}

void CheckListBox::returnKeyPressed(int row)
{
    flipEnablement(row);
}

int CheckListBox::getTickX() const
{
    return CheckListRowLayout::tickColumnWidth(getRowHeight());
}

int CheckListBox::heightOfRows(int rows) const
{
    return CheckListRowLayout::listHeight(rows, getRowHeight(), getOutlineThickness());
}

void CheckListBox::paintRow(juce::Graphics& g, const juce::String& name, bool enabled, int width, int height)
{
    const auto tickColumn = getTickX();
    const auto box = CheckListRowLayout::tickBox(tickColumn, height);
    getLookAndFeel().drawTickBox(g, *this, box.getX(), box.getY(), box.getWidth(), box.getHeight(), enabled,
                                 true, true, false);
    paintName(g, name, enabled, CheckListRowLayout::nameArea(tickColumn, width, height));
}

void CheckListBox::paintName(juce::Graphics& g, const juce::String& name, bool enabled,
                             juce::Rectangle<int> area)
{
    // Laid out rather than drawn as plain text, so that a name too long for the row is cut
    // instead of squeezed; items switched off are dimmed, not hidden.
    const auto colour =
        findColour(juce::ListBox::textColourId, true).withMultipliedAlpha(enabled ? 1.0f : 0.6f);
    juce::AttributedString text{name};
    text.setColour(colour);
    text.setFont(CheckListRowLayout::nameFontHeight(area.getHeight()));
    text.setJustification(juce::Justification::centredLeft);
    text.setWordWrap(juce::AttributedString::WordWrap::none);

    const auto bounds = area.toFloat();
    juce::TextLayout layout;
    layout.createLayout(text, bounds.getWidth(), bounds.getHeight());
    layout.draw(g, bounds);
}
} // namespace Velnor
