#include "Meter.h"

#include "SharedConstantsControls.h"
#include "SharedConstantsGraphics.h"

#include <cmath>

namespace Velnor
{
Meter::Meter() = default;

Meter::~Meter() = default;

int Meter::barsLitFor(float newLevel)
{
    // The level is a peak of the input: a hot, infinite or broken signal must neither overflow
    // the conversion nor ask for millions of bars. Past either end the picture is the same.
    const auto tenths = newLevel * 10.0f;
    if (std::isnan(tenths))
        return 0;
    return static_cast<int>(juce::jlimit(-1.0f, 11.0f, tenths));
}

void Meter::setLevel(const float& newLevel)
{
    level = barsLitFor(newLevel);
    repaint();
}

void Meter::paint(juce::Graphics& g)
{
    drawable = std::make_unique<juce::DrawableComposite>();

    // Shape 0 is all ten bars: drawn faintly it is the unlit meter, and being always there it
    // fits the whole meter into the bounds whatever the level.
    for (int i = 0; i <= level; ++i)
    {
        auto bar = std::make_unique<juce::DrawablePath>();
        bar->setPath(juce::isPositiveAndBelow(i, meterPaths.size()) ? meterPaths.getReference(i)
                                                                    : juce::Path());
        bar->setFill(juce::isPositiveAndBelow(i, meterColours.size())
                         ? meterColours[i].withAlpha(i == 0 ? 0.08f : 1.0f)
                         : juce::Colours::transparentBlack);
        drawable->addAndMakeVisible(bar.release());
    }

    drawable->drawWithin(g, getLocalBounds().toFloat().reduced(4.0f, 7.0f), juce::RectanglePlacement::centred,
                         1.0f);
}
} // namespace Velnor
