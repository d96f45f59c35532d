#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor
{
// The look-and-feel every look-and-feel of the pedal face derives from: grey on black with
// white highlights, flat combo boxes and menus, text-only buttons, Open Sans throughout, a
// dotted corner resizer, a hard-shadowed call-out box and no drop shadows. Whatever it does
// not override looks as the framework's dark scheme.
//
// Owners keep an instance as a member and must take it off their components (set another or
// none) before it is destroyed.
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();
    ~LookAndFeel() override;

    // Takes this look off the windows on the desktop that use it, which then take the default
    // look. A popup menu made with it is such a window, and one that has closed stays until the
    // message loop deletes it: its owner may go first. Owners that open menus with their look
    // call it before the look goes, as they take it off their own components.
    void takeOffDesktopWindows();

    // True: the corner resizer is grey; false: black (for light backgrounds).
    bool lightCornerResizer = true;

    // Open Sans SemiBold 14 with a little extra kerning: labels, menus, combo boxes, pop-ups.
    static juce::Font getStandardFont();
    // Open Sans Bold 17: text buttons.
    static juce::Font getButtonFont();

    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent(juce::Component&) override;

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;
    void drawButtonText(juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;

    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox(juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                      int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont(juce::ComboBox&) override;

    juce::Font getLabelFont(juce::Label&) override;

    juce::Font getSliderPopupFont(juce::Slider&) override;
    // Above or below the slider, unless neither keeps the value bubble whole inside the slider's
    // window (a slider near its edge): then the sides that do.
    int getSliderPopupPlacement(juce::Slider&) override;

    void drawCornerResizer(juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    void drawCallOutBoxBackground(juce::CallOutBox&, juce::Graphics&, const juce::Path&,
                                  juce::Image& cachedImage) override;

private:
    void setupColours();
    juce::Colour getCornerResizerColour(bool isMouseOver, bool isMouseDragging) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LookAndFeel)
};
} // namespace Velnor
