/*
 * Builds the left arrow from the shared SVG pictures, with the same three prev pictures for off
 * and on.
 */
#include "ButtonPrev.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Prev::Prev() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::prevNormal, Svg::prevOver, Svg::prevDown, Svg::prevNormal, Svg::prevOver,
                               Svg::prevDown});
}

Prev::~Prev() = default;
} // namespace Velnor::Button
