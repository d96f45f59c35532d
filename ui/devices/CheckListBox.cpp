#include "CheckListBox.h"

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
    if (getNumRows() > 0)
        return;

    g.setColour(juce::Colour{0xff808080});
    g.setFont(0.5f * static_cast<float>(getRowHeight()));
    g.drawText(noItemsMessage, 0, 0, getWidth(), getHeight() / 2, juce::Justification::centred, true);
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
    return getRowHeight();
}

void CheckListBox::paintRow(juce::Graphics& g, const juce::String& name, bool enabled, int width, int height)
{
    const auto x = getTickX();
    const auto tickWidth = static_cast<float>(height) * 0.75f;
    getLookAndFeel().drawTickBox(g, *this, static_cast<float>(x) - tickWidth,
                                 (static_cast<float>(height) - tickWidth) * 0.5f, tickWidth, tickWidth,
                                 enabled, true, true, false);

    const juce::Rectangle<int> textBounds{x + 5, 0, width - x - 5, height};
    juce::AttributedString text{name};
    text.setColour(findColour(juce::ListBox::textColourId, true).withMultipliedAlpha(enabled ? 1.0f : 0.6f));
    text.setFont(static_cast<float>(textBounds.getHeight()) * 0.6f);
    text.setJustification(juce::Justification::centredLeft);
    text.setWordWrap(juce::AttributedString::WordWrap::none);

    juce::TextLayout layout;
    layout.createLayout(text, static_cast<float>(textBounds.getWidth()),
                        static_cast<float>(textBounds.getHeight()));
    layout.draw(g, textBounds.toFloat());
}
} // namespace Velnor
