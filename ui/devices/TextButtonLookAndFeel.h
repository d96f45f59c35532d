#pragma once

#include "AudioDeviceSettingsPanel.h"
#include "VelnorLookAndFeel.h"

namespace Velnor
{
// The device panel's buttons: a soft grey rounded plate without outline under the standard
// font; the text is drawn as every Velnor text button (white under the mouse).
class AudioDeviceSettingsPanel::TextButtonLookAndFeel final : public Velnor::LookAndFeel
{
public:
    TextButtonLookAndFeel();
    ~TextButtonLookAndFeel() override;

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TextButtonLookAndFeel)
};
} // namespace Velnor
