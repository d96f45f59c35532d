#pragma once

#include "LabelFollowingSlider.h"
#include "SliderLayout.h"
#include "SliderLookAndFeel.h"

#include <array>
#include <memory>

namespace Velnor
{
// A horizontal slider with titles and editable value labels, in one of three layouts: gain in
// dB, left/right balance, or a two-sided mix. The value labels accept typed numbers; the owner
// calls updateLabels after a value change to rewrite them.
class Slider final : public juce::Component
{
public:
    using SliderVisible = LabelFollowingSlider;
    using LookAndFeel = SliderLookAndFeel;

    // layout: SliderLayout::gain, balance or mix; fixed for the slider's life.
    explicit Slider(int layout);
    ~Slider() override;

    juce::Slider& getSlider();
    // Label i, or nullptr past the last.
    juce::Label* getLabel(int index);

    // Writes the value texts (and the side and its colour, or the mix colours) into the labels.
    void updateLabels();

    void resized() override;

private:
    const int layout;
    juce::OwnedArray<juce::Label> labels;
    std::unique_ptr<LabelFollowingSlider> slider;
    SliderLookAndFeel sliderLookAndFeel;
    // Own colours for the balance side label and the mix's two value labels.
    std::array<Velnor::LookAndFeel, 3> labelLookAndFeels;

    juce::Label& labelAt(int index);
    void makeValueLabel(int index, int maximumCharacters, const juce::String& allowedCharacters);
    void setLabelColour(int lookAndFeelIndex, int labelIndex, juce::Colour colour);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Slider)
};
} // namespace Velnor
