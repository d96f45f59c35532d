#pragma once

// The pictures of the icon buttons as SVG text, parsed when a button is made; nothing is read
// from files. Grey is the shared grey 0xffa5a4a4, hover pictures are white, pressed pictures
// repeat the normal shape at 40 % opacity.

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velnor::Button::Svg
{
// Triangles pointing right (next) and left (previous), 12 x 14; the pressed "next" triangle
// is one unit narrower, in an 11 x 14 document of its own and in a 12 x 14 one for the copy
// arrow.
extern const char* const nextNormal;
extern const char* const nextOver;
extern const char* const nextDown;
extern const char* const nextDownWide;
extern const char* const prevNormal;
extern const char* const prevOver;
extern const char* const prevDown;

// A cog of eight teeth around a round hole, 30 x 30; the hover picture is turned by half a
// tooth.
extern const char* const gearNormal;
extern const char* const gearOver;
extern const char* const gearDown;

// Three rounded bars, 20 x 20.
extern const char* const hamburgerNormal;
extern const char* const hamburgerOver;
extern const char* const hamburgerDown;

// The maker's mark, 30 x 30: outlined; filled larger in reds; filled in greys.
extern const char* const logoNormal;
extern const char* const logoOver;
extern const char* const logoDown;

// One button's six pictures; the disabled ones are left to the framework (the normal
// picture dimmed).
struct PictureSet
{
    const char* normal;
    const char* over;
    const char* down;
    const char* normalOn;
    const char* overOn;
    const char* downOn;
};

// The drawable of one SVG document.
std::unique_ptr<juce::Drawable> parse(const char* svgText);

// Parses the six pictures and hands them to the button, which keeps copies.
void applyPictures(juce::DrawableButton& button, const PictureSet& pictures);
} // namespace Velnor::Button::Svg
