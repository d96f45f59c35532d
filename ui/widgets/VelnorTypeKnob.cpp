#include "VelnorTypeKnob.h"

#include "SharedConstantsText.h"

VelnorTypeKnob::VelnorTypeKnob(const juce::String& name) : VelnorKnob(name, positionStep) {}

// Its menu may outlive it (closed, or still open for a choice nobody acts on).
VelnorTypeKnob::~VelnorTypeKnob()
{
    popupLookAndFeel.takeOffDesktopWindows();
}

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
    // While the menu is open it takes the next press itself (and closes); whether that press
    // still reaches the knob depends on how soon the menu has gone, so the knob sets it aside
    // the same way whatever the timing.
    clickIsOwn = !(menuOpenedByLastClick && e.getNumberOfClicks() > 1);
    menuOpenedByLastClick = false;
    if (!clickIsOwn)
        return;
    pressPosition = e.getPosition();
    juce::Slider::mouseDown(e);
}

void VelnorTypeKnob::mouseUp(const juce::MouseEvent& e)
{
    if (!clickIsOwn)
        return;
    const bool opensMenu = e.getPosition() == pressPosition;
    if (opensMenu)
    {
        pressPosition = noPress;
        showVariantMenu();
    }
    juce::Slider::mouseUp(e);
    if (opensMenu)
    {
        menuOpenedByLastClick = true;
        clickIsOwn = false;
    }
}

void VelnorTypeKnob::mouseDoubleClick(const juce::MouseEvent& e)
{
    if (clickIsOwn)
        juce::Slider::mouseDoubleClick(e);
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
