#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The pedal's artwork container: draws the background picture at its natural size and holds the
// pedal's controls at their artwork coordinates. The editor scales it with a transform.
class EffectContainer final : public juce::Component
{
public:
    // The name is not given to the component; it only says which container this is.
    EffectContainer(const juce::String& name, const juce::Image& background);
    ~EffectContainer() override;

    void paint(juce::Graphics& g) override;

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EffectContainer)
};
