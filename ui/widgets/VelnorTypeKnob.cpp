#include "VelnorTypeKnob.h"

namespace
{
// The menu's own spelling of the variants: "V7 RUS BLK" here, where the host parameter's
// choice list says "V7 RUS BL".
const char* const variantNames[] = {"V1 TRI REF", "V1 TRI STD", "V2 RAM 47",  "V2 RAM WHT", "V2 RAM 75",
                                    "V7 RUS BLK", "V9 TRI NYC", "ACTON FUZZ", "EL SUSTAIN", "J CREATOR"};
} // namespace

VelnorTypeKnob::VelnorTypeKnob(const juce::String& name) : VelnorKnob(name)
{
    setRange(0.0, 1.0, positionStep);
}

VelnorTypeKnob::~VelnorTypeKnob() = default;

juce::PopupMenu VelnorTypeKnob::createVariantMenu(int variantIndex)
{
    juce::PopupMenu menu;
    int id = 1;
    for (const auto* variantName : variantNames)
    {
        menu.addItem(id, variantName, true, id == variantIndex + 1);
        ++id;
    }
    return menu;
}

void VelnorTypeKnob::mouseDown(const juce::MouseEvent& e)
{
    pressPosition = e.getPosition();
    juce::Slider::mouseDown(e);
}

void VelnorTypeKnob::mouseUp(const juce::MouseEvent& e)
{
    if (e.getPosition() == pressPosition)
    {
        pressPosition = noPress;
        showVariantMenu();
    }
    juce::Slider::mouseUp(e);
}

void VelnorTypeKnob::showVariantMenu()
{
    auto menu = createVariantMenu(juce::roundToInt(getValue() * 9.0));
    menu.setLookAndFeel(&popupLookAndFeel);

    // The menu stays open after the click; the knob may be gone by the time a choice arrives.
    menu.showMenuAsync(juce::PopupMenu::Options().withTargetComponent(this),
                       [knob = juce::Component::SafePointer<VelnorTypeKnob>(this)](int result)
                       {
                           if (knob == nullptr || result <= 0)
                               return;
                           // Through the slider's step: the tenth item lands on 0.99999893.
                           knob->setValue(static_cast<double>(static_cast<float>(result - 1) / 9.0f),
                                          juce::sendNotificationSync);
                       });
}
