/*
 * Builds the right arrow from the shared SVG pictures, with the same three next pictures for off
 * and on.
 */
#include "ButtonNext.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Next::Next() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::nextNormal, Svg::nextOver, Svg::nextDown, Svg::nextNormal, Svg::nextOver,
                               Svg::nextDown});
}

Next::~Next() = default;
} // namespace Velnor::Button
