#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor
{
// A ten-bar level meter: six green bars, three yellow, one red, all shown faintly and lit from
// the left up to the level.
class Meter final : public juce::Component
{
public:
    Meter();
    ~Meter() override;

    // Level 0..1; lights trunc(10 x level) bars.
    void setLevel(const float& newLevel);

    void paint(juce::Graphics& g) override;

    // Number of lit bars for a level: trunc(10 x level) in single precision, kept within -1
    // (nothing drawn) and 11 (the ten bars); 0 for a level that is not a number.
    static int barsLitFor(float level);

private:
    int level = 0;
    std::unique_ptr<juce::DrawableComposite> drawable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Meter)
};
} // namespace Velnor
