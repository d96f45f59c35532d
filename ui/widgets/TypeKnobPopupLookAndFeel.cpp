#include "TypeKnobPopupLookAndFeel.h"

namespace Velnor
{
TypeKnobPopupLookAndFeel::TypeKnobPopupLookAndFeel() = default;

TypeKnobPopupLookAndFeel::~TypeKnobPopupLookAndFeel() = default;

juce::Font TypeKnobPopupLookAndFeel::getPopupMenuFont()
{
    // Same typeface and kerning as every other menu; only the height doubles.
    return getStandardFont().withHeight(28.0f);
}
} // namespace Velnor
