#pragma once

#include "VelnorLookAndFeel.h"

namespace Velnor
{
// The labelled slider's track: a thin line with the value's part in the track colour (gain),
// in blue or rose from the centre (balance), or in the mix's two colours either side of the
// thumb (mix).
class SliderLookAndFeel final : public LookAndFeel
{
public:
    explicit SliderLookAndFeel(int layout);
    ~SliderLookAndFeel() override;

    void drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                          float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                          juce::Slider& slider) override;

private:
    const int layout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SliderLookAndFeel)
};
} // namespace Velnor
