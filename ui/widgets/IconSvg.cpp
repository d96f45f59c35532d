/*
 * Holds the SVG source of each button picture as raw-string constants and turns them into
 * drawables. parse reads one text into a Drawable. applyPictures parses a set of six (normal, over
 * and pressed while off, then the same three while on) and hands them to a DrawableButton. Most
 * pictures come in threes: grey, white under the pointer, and grey at 40% opacity while pressed.
 */
#include "IconSvg.h"

namespace Velnor::Button::Svg
{
// clang-format off
const char* const nextNormal = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-next-normal" d="M11.029,7L0.971,14L0.971,0L11.029,7Z" style="fill:#a5a4a4;"/></svg>)svg";

// Same arrow path as nextNormal, filled white.
const char* const nextOver = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-next-hover" d="M11.029,7L0.971,14L0.971,0L11.029,7Z" style="fill:#fff;"/></svg>)svg";

// The pressed arrow in grey at 40% opacity, on an 11-pixel-wide canvas with its path starting at x
// 0.
const char* const nextDown = R"svg(<svg width="11px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-next-pressed" d="M10.058,7L0,14L0,0L10.058,7Z" style="fill:#a5a4a4;fill-opacity:0.4;"/></svg>)svg";

// Same pressed path as nextDown, but on the 12-by-14 canvas of the other arrow pictures; the copy
// button uses it for its off-pressed state.
const char* const nextDownWide = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-next-pressed" d="M10.058,7L0,14L0,0L10.058,7Z" style="fill:#a5a4a4;fill-opacity:0.4;"/></svg>)svg";

// The left-pointing arrow in the normal grey.
const char* const prevNormal = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-prev-normal" d="M0.971,7L11.029,14L11.029,0L0.971,7Z" style="fill:#a5a4a4;"/></svg>)svg";

// Same path as prevNormal, filled white.
const char* const prevOver = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-prev-hover" d="M0.971,7L11.029,14L11.029,0L0.971,7Z" style="fill:#fff;"/></svg>)svg";

// Pressed look at 40% opacity; unlike nextDown, it keeps the normal picture's path and 12-pixel
// canvas.
const char* const prevDown = R"svg(<svg width="12px" height="14px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="nav-prev-pressed" d="M0.971,7L11.029,14L11.029,0L0.971,7Z" style="fill:#a5a4a4;fill-opacity:0.4;"/></svg>)svg";

// Grey gear on a 30-by-30 canvas, with a transparent rectangle spanning the whole canvas.
const char* const gearNormal = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="gear_normal" x="0" y="0" width="30" height="30" style="fill:none;"/><path d="M13.4,6.754L13.4,5.6A1.6,1.6 0 0,1 16.6,5.6L16.6,6.754A8.4,8.4 0 0,1 19.7,8.038L20.515,7.222A1.6,1.6 0 0,1 22.778,9.485L21.962,10.3A8.4,8.4 0 0,1 23.246,13.4L24.4,13.4A1.6,1.6 0 0,1 24.4,16.6L23.246,16.6A8.4,8.4 0 0,1 21.962,19.7L22.778,20.515A1.6,1.6 0 0,1 20.515,22.778L19.7,21.962A8.4,8.4 0 0,1 16.6,23.246L16.6,24.4A1.6,1.6 0 0,1 13.4,24.4L13.4,23.246A8.4,8.4 0 0,1 10.3,21.962L9.485,22.778A1.6,1.6 0 0,1 7.222,20.515L8.038,19.7A8.4,8.4 0 0,1 6.754,16.6L5.6,16.6A1.6,1.6 0 0,1 5.6,13.4L6.754,13.4A8.4,8.4 0 0,1 8.038,10.3L7.222,9.485A1.6,1.6 0 0,1 9.485,7.222L10.3,8.038A8.4,8.4 0 0,1 13.4,6.754ZM15,11A4,4 0 0,0 15,19A4,4 0 0,0 15,11Z" style="fill:rgb(165,164,164);"/></svg>)svg";

// White gear whose path differs from the normal and pressed ones, so the cog changes shape as well
// as colour under the pointer.
const char* const gearOver = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="gear_over" x="0" y="0" width="30" height="30" style="fill:none;"/><path d="M16.677,6.769L17.119,5.703A1.6,1.6 0 0,1 20.075,6.928L19.634,7.994A8.4,8.4 0 0,1 22.006,10.366L23.072,9.925A1.6,1.6 0 0,1 24.297,12.881L23.231,13.323A8.4,8.4 0 0,1 23.231,16.677L24.297,17.119A1.6,1.6 0 0,1 23.072,20.075L22.006,19.634A8.4,8.4 0 0,1 19.634,22.006L20.075,23.072A1.6,1.6 0 0,1 17.119,24.297L16.677,23.231A8.4,8.4 0 0,1 13.323,23.231L12.881,24.297A1.6,1.6 0 0,1 9.925,23.072L10.366,22.006A8.4,8.4 0 0,1 7.994,19.634L6.928,20.075A1.6,1.6 0 0,1 5.703,17.119L6.769,16.677A8.4,8.4 0 0,1 6.769,13.323L5.703,12.881A1.6,1.6 0 0,1 6.928,9.925L7.994,10.366A8.4,8.4 0 0,1 10.366,7.994L9.925,6.928A1.6,1.6 0 0,1 12.881,5.703L13.323,6.769A8.4,8.4 0 0,1 16.677,6.769ZM15,11A4,4 0 0,0 15,19A4,4 0 0,0 15,11Z" style="fill:white;"/></svg>)svg";

// The normal gear's path in grey at 40% opacity.
const char* const gearDown = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="gear_down" x="0" y="0" width="30" height="30" style="fill:none;"/><path d="M13.4,6.754L13.4,5.6A1.6,1.6 0 0,1 16.6,5.6L16.6,6.754A8.4,8.4 0 0,1 19.7,8.038L20.515,7.222A1.6,1.6 0 0,1 22.778,9.485L21.962,10.3A8.4,8.4 0 0,1 23.246,13.4L24.4,13.4A1.6,1.6 0 0,1 24.4,16.6L23.246,16.6A8.4,8.4 0 0,1 21.962,19.7L22.778,20.515A1.6,1.6 0 0,1 20.515,22.778L19.7,21.962A8.4,8.4 0 0,1 16.6,23.246L16.6,24.4A1.6,1.6 0 0,1 13.4,24.4L13.4,23.246A8.4,8.4 0 0,1 10.3,21.962L9.485,22.778A1.6,1.6 0 0,1 7.222,20.515L8.038,19.7A8.4,8.4 0 0,1 6.754,16.6L5.6,16.6A1.6,1.6 0 0,1 5.6,13.4L6.754,13.4A8.4,8.4 0 0,1 8.038,10.3L7.222,9.485A1.6,1.6 0 0,1 9.485,7.222L10.3,8.038A8.4,8.4 0 0,1 13.4,6.754ZM15,11A4,4 0 0,0 15,19A4,4 0 0,0 15,11Z" style="fill:rgb(165,164,164);fill-opacity:0.4;"/></svg>)svg";

// Grey menu bars on a 20-by-20 canvas.
const char* const hamburgerNormal = R"svg(<svg width="20px" height="20px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="hamburger_normal" d="M0.695,0L19.305,0A0.69,0.69 0 0,1 19.995,0.69L19.995,2.758A0.69,0.69 0 0,1 19.305,3.448L0.695,3.448A0.69,0.69 0 0,1 0.005,2.758L0.005,0.69A0.69,0.69 0 0,1 0.695,0ZM0.695,8.276L19.305,8.276A0.69,0.69 0 0,1 19.995,8.966L19.995,11.034A0.69,0.69 0 0,1 19.305,11.724L0.695,11.724A0.69,0.69 0 0,1 0.005,11.034L0.005,8.966A0.69,0.69 0 0,1 0.695,8.276ZM0.695,16.552L19.305,16.552A0.69,0.69 0 0,1 19.995,17.242L19.995,19.31A0.69,0.69 0 0,1 19.305,20L0.695,20A0.69,0.69 0 0,1 0.005,19.31L0.005,17.242A0.69,0.69 0 0,1 0.695,16.552Z" style="fill:rgb(165,164,164);"/></svg>)svg";

// Same path as hamburgerNormal, filled white.
const char* const hamburgerOver = R"svg(<svg width="20px" height="20px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="hamburger_over" d="M0.695,0L19.305,0A0.69,0.69 0 0,1 19.995,0.69L19.995,2.758A0.69,0.69 0 0,1 19.305,3.448L0.695,3.448A0.69,0.69 0 0,1 0.005,2.758L0.005,0.69A0.69,0.69 0 0,1 0.695,0ZM0.695,8.276L19.305,8.276A0.69,0.69 0 0,1 19.995,8.966L19.995,11.034A0.69,0.69 0 0,1 19.305,11.724L0.695,11.724A0.69,0.69 0 0,1 0.005,11.034L0.005,8.966A0.69,0.69 0 0,1 0.695,8.276ZM0.695,16.552L19.305,16.552A0.69,0.69 0 0,1 19.995,17.242L19.995,19.31A0.69,0.69 0 0,1 19.305,20L0.695,20A0.69,0.69 0 0,1 0.005,19.31L0.005,17.242A0.69,0.69 0 0,1 0.695,16.552Z" style="fill:white;"/></svg>)svg";

// Same path as hamburgerNormal, in grey at 40% opacity.
const char* const hamburgerDown = R"svg(<svg width="20px" height="20px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><path id="hamburger_down" d="M0.695,0L19.305,0A0.69,0.69 0 0,1 19.995,0.69L19.995,2.758A0.69,0.69 0 0,1 19.305,3.448L0.695,3.448A0.69,0.69 0 0,1 0.005,2.758L0.005,0.69A0.69,0.69 0 0,1 0.695,0ZM0.695,8.276L19.305,8.276A0.69,0.69 0 0,1 19.995,8.966L19.995,11.034A0.69,0.69 0 0,1 19.305,11.724L0.695,11.724A0.69,0.69 0 0,1 0.005,11.034L0.005,8.966A0.69,0.69 0 0,1 0.695,8.276ZM0.695,16.552L19.305,16.552A0.69,0.69 0 0,1 19.995,17.242L19.995,19.31A0.69,0.69 0 0,1 19.305,20L0.695,20A0.69,0.69 0 0,1 0.005,19.31L0.005,17.242A0.69,0.69 0 0,1 0.695,16.552Z" style="fill:rgb(165,164,164);fill-opacity:0.4;"/></svg>)svg";

// Outline only: three paths with no fill and a one-pixel grey stroke.
const char* const logoNormal = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="velnor_normal" x="0" y="0" width="30" height="30" style="fill:none;"/><path id="velnor_med" d="M6,3.1L10.4,3.1L14.8,26.9L10.4,26.9Z" style="fill:none;stroke:rgb(165,164,164);stroke-width:1px;"/><path id="velnor_dark" d="M15.8,26.9L17.75,16.8L21.85,15.6L19.9,26.9Z" style="fill:none;stroke:rgb(165,164,164);stroke-width:1px;"/><path id="velnor_light" d="M18.09,14.8L19.9,3.1L24,3.1L22.19,13.6Z" style="fill:none;stroke:rgb(165,164,164);stroke-width:1px;"/></svg>)svg";

// Six filled shapes in red tones, shown under the pointer.
const char* const logoOver = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="velnor_over" x="0" y="0" width="30" height="30" style="fill:none;"/><path d="M4.79,1.5L7.29,1.5L12.28,28.5L9.78,28.5Z" style="fill:rgb(168,38,35);"/><path d="M7.29,1.5L9.78,1.5L14.77,28.5L12.28,28.5Z" style="fill:rgb(175,41,36);"/><path d="M15.91,28.5L18.12,17.04L20.44,16.36L18.23,28.5Z" style="fill:rgb(208,60,40);"/><path d="M18.23,28.5L20.44,16.36L22.77,15.68L20.56,28.5Z" style="fill:rgb(208,60,40);"/><path d="M18.51,14.77L20.56,1.5L22.88,1.5L20.83,14.09Z" style="fill:rgb(223,72,42);"/><path d="M20.83,14.09L22.88,1.5L25.21,1.5L23.16,13.41Z" style="fill:rgb(240,85,43);"/></svg>)svg";

// Six filled shapes in greys, each lighter than the one before.
const char* const logoDown = R"svg(<svg width="30px" height="30px" version="1.1" xmlns="http://www.w3.org/2000/svg" style="fill-rule:evenodd;clip-rule:evenodd;stroke-linejoin:round;stroke-miterlimit:2;"><rect id="velnor_down" x="0" y="0" width="30" height="30" style="fill:none;"/><path d="M6,3.1L8.2,3.1L12.6,26.9L10.4,26.9Z" style="fill:rgb(102,102,102);"/><path d="M8.2,3.1L10.4,3.1L14.8,26.9L12.6,26.9Z" style="fill:rgb(117,117,117);"/><path d="M15.8,26.9L17.75,16.8L19.8,16.2L17.85,26.9Z" style="fill:rgb(148,148,148);"/><path d="M17.85,26.9L19.8,16.2L21.85,15.6L19.9,26.9Z" style="fill:rgb(161,161,161);"/><path d="M18.09,14.8L19.9,3.1L21.95,3.1L20.14,14.2Z" style="fill:rgb(184,184,184);"/><path d="M20.14,14.2L21.95,3.1L24,3.1L22.19,13.6Z" style="fill:rgb(204,204,204);"/></svg>)svg";
// clang-format on

std::unique_ptr<juce::Drawable> parse(const char* svgText)
{
    // juce::parseXML returns null for text it cannot read.
    const auto xml = juce::parseXML(juce::String(svgText));
    // The texts are constants of this file; a parse failure would be a fault in them.
    jassert(xml != nullptr);
    // The assertion stops only debug builds; a release build gets a null drawable instead.
    return xml != nullptr ? juce::Drawable::createFromSVG(*xml) : nullptr;
}

// The PictureSet order is normal, over, down while off, then the same three while toggled on; the
// button constructors pass their brace lists in that order.
void applyPictures(juce::DrawableButton& button, const PictureSet& pictures)
{
    // The locals own the parsed drawables only until setImages, which keeps its own copies, so
    // they may be destroyed when this function returns.
    const auto normal = parse(pictures.normal);
    const auto over = parse(pictures.over);
    const auto down = parse(pictures.down);
    const auto normalOn = parse(pictures.normalOn);
    const auto overOn = parse(pictures.overOn);
    const auto downOn = parse(pictures.downOn);
    // No disabled pictures are given, for either the off or the on state.
    button.setImages(normal.get(), over.get(), down.get(), nullptr, normalOn.get(), overOn.get(),
                     downOn.get(), nullptr);
}
} // namespace Velnor::Button::Svg
