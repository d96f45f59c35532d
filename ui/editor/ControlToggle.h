/*
 * Wraps a text button that flips its toggle state when clicked and draws it through a nested
 * look-and-feel that the component owns. That look-and-feel draws only the text and the underline,
 * in an area inset 8 pixels top and bottom; the button's background is left to the base
 * look-and-feel.
 */
#pragma once

#include "SharedConstants.h"
#include "VelnorLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor::Control
{
// A text button in a component, drawn as its text over a short underline that turns orange
// while the button is on. The owner reaches the button directly for its text, radio group,
// toggle state and click handler.
template <typename Processor>
class Toggle final : public juce::Component
{
public:
    class LookAndFeel final : public Velnor::LookAndFeel
    {
    public:
        LookAndFeel() = default;

        juce::Font getTextButtonFont(juce::TextButton&, int) override
        {
            juce::Font font(typefaceSemiBold);
            font.setHeight(15.0f);
            font.setExtraKerningFactor(0.01f);
            return font;
        }

        void drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool) override
        {
            const auto bounds = button.getLocalBounds();
            // For a 40-pixel button the area spans 8 to 32, the underline 30 to 32 and the text 8
            // to 28; a button under 16 pixels high gets an empty area.
            const juce::Rectangle<int> area(bounds.getX(), bounds.getY() + 8, bounds.getWidth(),
                                            juce::jmax(bounds.getHeight() - 16, 0));

            const auto lineHeight = juce::jmin(2, area.getHeight());
            g.setColour(button.getToggleState() ? orangeColour : greyColour.darker(1.0f));
            g.fillRoundedRectangle(juce::Rectangle<int>(area.getX() + 1, area.getBottom() - lineHeight,
                                                        juce::jmax(area.getWidth() - 2, 0), lineHeight)
                                       .toFloat(),
                                   0.1f);

            g.setFont(getTextButtonFont(button, bounds.getHeight()));

            // The text colour follows the mouse, not the toggle state, which shows only in the
            // underline.
            if (button.isMouseOver())
                g.setColour(button.isMouseButtonDown() ? greyColour.darker(0.5f) : juce::Colours::white);
            else
                g.setColour(greyColour);

            g.drawText(button.getButtonText(), area.withTrimmedBottom(4), juce::Justification::centred, true);
        }

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LookAndFeel)
    };

    explicit Toggle(Processor& processorToKeep) : processor(processorToKeep)
    {
        button = std::make_unique<juce::TextButton>();
        button->setLookAndFeel(&toggleLookAndFeel);
        button->setClickingTogglesState(true);
        addAndMakeVisible(*button);
    }

    // The look-and-feel is declared after the button and so is destroyed first; the button must
    // stop pointing at it before that.
    ~Toggle() override { button->setLookAndFeel(nullptr); }

    void resized() override { button->setBounds(getLocalBounds()); }

    Processor& processor;
    std::unique_ptr<juce::TextButton> button;

private:
    LookAndFeel toggleLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Toggle)
};
} // namespace Velnor::Control
