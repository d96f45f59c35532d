#include "TextButtonLookAndFeel.h"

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
    constexpr float cornerSize = 4.0f;
    const auto bounds = button.getLocalBounds().toFloat().reduced(0.5f, 0.5f);

    auto colour = backgroundColour.withMultipliedSaturation(button.hasKeyboardFocus(true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f);
    if (shouldDrawButtonAsDown)
        colour = colour.contrasting(0.2f);
    else if (shouldDrawButtonAsHighlighted)
        colour = colour.contrasting(0.05f);
    if (button.isMouseOver())
        colour = colour.brighter(0.4f);
    g.setColour(colour);

    const auto flatOnLeft = button.isConnectedOnLeft();
    const auto flatOnRight = button.isConnectedOnRight();
    const auto flatOnTop = button.isConnectedOnTop();
    const auto flatOnBottom = button.isConnectedOnBottom();

    if (flatOnLeft || flatOnRight || flatOnTop || flatOnBottom)
    {
        juce::Path plate;
        plate.addRoundedRectangle(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                                  cornerSize, cornerSize, !(flatOnLeft || flatOnTop),
                                  !(flatOnRight || flatOnTop), !(flatOnLeft || flatOnBottom),
                                  !(flatOnRight || flatOnBottom));
        g.fillPath(plate);
    }
    else
    {
        g.fillRoundedRectangle(bounds, cornerSize);
    }
}

juce::Font AudioDeviceSettingsPanel::TextButtonLookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return getStandardFont();
}
} // namespace Velnor
