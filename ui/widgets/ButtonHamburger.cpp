/*
 * Builds the menu button from the shared SVG pictures. The same three hamburger pictures serve off
 * and on, so toggling leaves its look unchanged.
 */
#include "ButtonHamburger.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Hamburger::Hamburger() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::hamburgerNormal, Svg::hamburgerOver, Svg::hamburgerDown,
                               Svg::hamburgerNormal, Svg::hamburgerOver, Svg::hamburgerDown});
}

Hamburger::~Hamburger() = default;
} // namespace Velnor::Button
