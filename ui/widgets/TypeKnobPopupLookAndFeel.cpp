#include "TypeKnobPopupLookAndFeel.h"

#include "SharedConstantsGraphics.h"

namespace Velnor
{
TypeKnobPopupLookAndFeel::TypeKnobPopupLookAndFeel() = default;

TypeKnobPopupLookAndFeel::~TypeKnobPopupLookAndFeel() = default;

juce::Font TypeKnobPopupLookAndFeel::getPopupMenuFont()
{
    juce::Font font{juce::Typeface::Ptr{typefaceSemiBold}};
    font.setHeight(28.0f);
    font.setExtraKerningFactor(0.05f);
    return font;
}
} // namespace Velnor
