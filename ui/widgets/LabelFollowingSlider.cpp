/*
 * A slider that keeps a pointer to its owner's label array and, whenever its own visibility
 * changes, gives every label that same visibility.
 */
#include "LabelFollowingSlider.h"

namespace Velnor
{
LabelFollowingSlider::LabelFollowingSlider(const juce::OwnedArray<juce::Label>& ownerLabels)
    : labels(&ownerLabels)
{
}

LabelFollowingSlider::~LabelFollowingSlider() = default;

void LabelFollowingSlider::visibilityChanged()
{
    juce::Slider::visibilityChanged();
    for (auto* label : *labels)
        label->setVisible(isVisible());
}
} // namespace Velnor
