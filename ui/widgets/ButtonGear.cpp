/*
 * Builds the settings cog from the shared SVG pictures, using the same three gear pictures whether
 * toggled off or on.
 */
#include "ButtonGear.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Gear::Gear() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::gearNormal, Svg::gearOver, Svg::gearDown, Svg::gearNormal, Svg::gearOver,
                               Svg::gearDown});
}

Gear::~Gear() = default;
} // namespace Velnor::Button
