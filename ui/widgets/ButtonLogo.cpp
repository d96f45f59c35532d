/*
 * Builds the logo button from the shared SVG pictures, with the same outline, over and pressed
 * pictures for off and on.
 */
#include "ButtonLogo.h"

#include "IconSvg.h"

namespace Velnor::Button
{
Logo::Logo() : juce::DrawableButton(juce::String(), juce::DrawableButton::ImageFitted)
{
    Svg::applyPictures(*this, {Svg::logoNormal, Svg::logoOver, Svg::logoDown, Svg::logoNormal, Svg::logoOver,
                               Svg::logoDown});
}

Logo::~Logo() = default;
} // namespace Velnor::Button
