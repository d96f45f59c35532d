#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor
{
// What the device-settings check lists (audio channels, MIDI inputs) share: each row is a tick
// box in a column as wide as the row is high, then the item's name; a click in the tick column,
// a double click or the return key switches the item; an empty list says so in grey.
// Subclasses give the rows and set themselves as the model once they are built.
class CheckListBox : public juce::ListBox, public juce::ListBoxModel
{
public:
    explicit CheckListBox(const juce::String& noItemsText);
    ~CheckListBox() override;

    // The "nothing here" text goes over the children: the list's viewport covers whatever the
    // list itself paints whenever the list's background is opaque.
    void paintOverChildren(juce::Graphics& g) override;

    void listBoxItemClicked(int row, const juce::MouseEvent& e) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& e) override;
    void returnKeyPressed(int row) override;

protected:
    // The tick box (ticked when the item is on) and the name, dimmed when off.
    void paintRow(juce::Graphics& g, const juce::String& name, bool enabled, int width, int height);
    // The list's height for this many rows, outline included.
    int heightOfRows(int rows) const;

private:
    // Switches the item of this row on or off; rows past the end are ignored.
    virtual void flipEnablement(int row) = 0;
    int getTickX() const;
    void paintNoItemsMessage(juce::Graphics& g);
    void paintName(juce::Graphics& g, const juce::String& name, bool enabled, juce::Rectangle<int> area);

    const juce::String noItemsMessage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CheckListBox)
};
} // namespace Velnor
