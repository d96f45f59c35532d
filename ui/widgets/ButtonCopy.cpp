/*
 * Builds the A/B copy arrow from the shared SVG pictures: the next arrow while off, the previous
 * arrow while toggled on.
 */
#include "ButtonCopy.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Copy::Copy() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::nextNormal, Svg::nextOver, Svg::nextDownWide, Svg::prevNormal,
                               Svg::prevOver, Svg::prevDown});
}

Copy::~Copy() = default;
} // namespace Velnor::Button
