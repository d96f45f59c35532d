#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velnor
{
// The labelled slider's inner slider: its labels show and hide with it.
class LabelFollowingSlider final : public juce::Slider
{
public:
    // The labels belong to the owner and outlive this slider.
    explicit LabelFollowingSlider(const juce::OwnedArray<juce::Label>& labels);
    ~LabelFollowingSlider() override;

    void visibilityChanged() override;

private:
    const juce::OwnedArray<juce::Label>* labels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LabelFollowingSlider)
};
} // namespace Velnor
