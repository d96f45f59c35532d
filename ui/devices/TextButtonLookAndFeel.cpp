#include "TextButtonLookAndFeel.h"

#include "ButtonPlate.h"
#include "SharedConstantsGraphics.h"

namespace Velnor
{
AudioDeviceSettingsPanel::TextButtonLookAndFeel::TextButtonLookAndFeel()
{
    setColour(juce::TextButton::buttonColourId, greyColour.withAlpha(0.2f));
}

AudioDeviceSettingsPanel::TextButtonLookAndFeel::~TextButtonLookAndFeel() = default;

void AudioDeviceSettingsPanel::TextButtonLookAndFeel::drawButtonBackground(
    juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    ButtonPlate::State state;
    state.focused = button.hasKeyboardFocus(true);
    state.enabled = button.isEnabled();
    state.down = shouldDrawButtonAsDown;
    state.highlighted = shouldDrawButtonAsHighlighted;
    state.mouseOver = button.isMouseOver();

    ButtonPlate::Edges joined;
    joined.left = button.isConnectedOnLeft();
    joined.right = button.isConnectedOnRight();
    joined.top = button.isConnectedOnTop();
    joined.bottom = button.isConnectedOnBottom();

    // Half a pixel in, so that the plate's edge falls on whole pixels. No outline: the
    // plate alone marks the button on the panel's dark ground.
    const auto area = button.getLocalBounds().toFloat().reduced(0.5f, 0.5f);
    g.setColour(ButtonPlate::colour(backgroundColour, state));
    g.fillPath(ButtonPlate::outline(area, joined));
}

juce::Font AudioDeviceSettingsPanel::TextButtonLookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return getStandardFont();
}
} // namespace Velnor
