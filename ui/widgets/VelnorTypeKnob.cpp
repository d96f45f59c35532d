#include "VelnorTypeKnob.h"

#include "SharedConstantsText.h"

VelnorTypeKnob::VelnorTypeKnob(const juce::String& name) : VelnorKnob(name, positionStep) {}

VelnorTypeKnob::~VelnorTypeKnob() = default;

juce::PopupMenu VelnorTypeKnob::createVariantMenu(int variantIndex)
{
    juce::PopupMenu menu;
    int id = 1;
    for (const auto& variantName : selectorVariantNames)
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
