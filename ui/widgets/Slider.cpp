/*
 * A composite slider whose layout number selects, through `SliderLayout`, the label texts, which
 * labels are editable value fields, their justifications and their bounds. The inner
 * `LabelFollowingSlider` holds the value: `updateLabels` writes its text and side colours into the
 * labels, and typing in a value label sets the slider through `valueFromNumber`. The three label
 * look-and-feels exist to carry separate text colours.
 */
#include "Slider.h"

#include "SharedConstantsControls.h"
#include "SharedConstantsGraphics.h"
#include "SharedConstantsText.h"

namespace Velnor
{
namespace
{
// Indices into `labelLookAndFeels`; each one holds one label's text colour, so colouring one label
// leaves the others unchanged.
constexpr int sideLookAndFeel = 0;
constexpr int leftValueLookAndFeel = 1;
constexpr int rightValueLookAndFeel = 2;
} // namespace

// The labels are created before the inner slider, which keeps a pointer to their array.
Slider::Slider(int sliderLayout) : layout(sliderLayout), sliderLookAndFeel(sliderLayout)
{
    for (const auto& text : SliderLayout::labelTexts(layout))
        labels.add(new juce::Label(juce::String(), text));

    // For gain and balance, label 1 accepts up to 6 signed-number characters; for mix, labels 3
    // and 4 accept 3 digits each.
    if (layout == SliderLayout::gain || layout == SliderLayout::balance)
        makeValueLabel(1, 6, signedNumberCharacters);
    else if (layout == SliderLayout::mix)
    {
        makeValueLabel(3, 3, digitCharacters);
        makeValueLabel(4, 3, digitCharacters);
    }

    slider = std::make_unique<LabelFollowingSlider>(labels);
    slider->setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    slider->setRange(0.0, 1.0, 0.0);
    // The range is continuous, and a double-click returns the slider to the middle.
    slider->setDoubleClickReturnValue(true, 0.5);
    slider->setLookAndFeel(&sliderLookAndFeel);
    slider->textFromValueFunction = [this](double value) { return SliderLayout::valueText(layout, value); };
    addAndMakeVisible(*slider);

    const auto setUp =
        [this](int index, juce::Justification justification, juce::LookAndFeel* labelLookAndFeel)
    {
        labelAt(index).setJustificationType(justification);
        labelAt(index).setLookAndFeel(labelLookAndFeel);
    };
    const auto typedValueSets = [this](int index)
    {
        // The typed text is read with `getDoubleValue` (0 when it holds no number), mapped by the
        // layout for that label, and sent with notification so listeners see the new value.
        labelAt(index).onTextChange = [this, index]
        {
            const auto number = labelAt(index).getText().getDoubleValue();
            slider->setValue(SliderLayout::valueFromNumber(layout, index, number), juce::sendNotification);
        };
    };

    switch (layout)
    {
    case SliderLayout::gain:
        setUp(0, juce::Justification::centredLeft, &sliderLookAndFeel);
        setUp(1, juce::Justification::centredRight, &sliderLookAndFeel);
        typedValueSets(1);
        break;
    case SliderLayout::balance:
        setUp(0, juce::Justification::centredLeft, &sliderLookAndFeel);
        setUp(1, juce::Justification::centredRight, nullptr); // the parent's look
        setUp(2, juce::Justification::centredRight, &labelLookAndFeels[sideLookAndFeel]);
        // Clicks pass through the side label to whatever lies beneath it.
        labelAt(2).setInterceptsMouseClicks(false, false);
        typedValueSets(1);
        break;
    case SliderLayout::mix:
        setUp(0, juce::Justification::centredLeft, &sliderLookAndFeel);
        setUp(1, juce::Justification::centredRight, &sliderLookAndFeel);
        setUp(2, juce::Justification::centred, &sliderLookAndFeel);
        // Labels 3 and 4 have their own look-and-feels so that `updateLabels` can colour them
        // independently.
        setUp(3, juce::Justification::centredLeft, &labelLookAndFeels[leftValueLookAndFeel]);
        setUp(4, juce::Justification::centredRight, &labelLookAndFeels[rightValueLookAndFeel]);
        typedValueSets(3);
        typedValueSets(4);
        break;
    default:
        break;
    }

    for (auto* label : labels)
        addAndMakeVisible(label);
    // The value labels take clicks over the slider they overlap.
    if (layout == SliderLayout::gain || layout == SliderLayout::balance)
        labelAt(1).toFront(false);
}

Slider::~Slider()
{
    // Clears every look-and-feel pointer before this object's look-and-feel members are destroyed.
    slider->setLookAndFeel(nullptr);
    for (auto* label : labels)
        label->setLookAndFeel(nullptr);
}

void Slider::makeValueLabel(int index, int maximumCharacters, const juce::String& allowedCharacters)
{
    auto* label = &labelAt(index);
    // The editor opens on a single click, and losing focus keeps the typed text.
    label->setEditable(true, false, false);
    label->setKeyboardType(juce::TextInputTarget::numericKeyboard);
    // The restrictions are set on every show, because a new editor is made for each edit.
    label->onEditorShow = [label, maximumCharacters, allowedCharacters]
    {
        if (auto* editor = label->getCurrentTextEditor())
            editor->setInputRestrictions(maximumCharacters, allowedCharacters);
    };
}

juce::Slider& Slider::getSlider()
{
    return *slider;
}

juce::Label* Slider::getLabel(int index)
{
    // `OwnedArray` indexing returns nullptr out of range, unlike `labelAt`.
    return labels[index];
}

juce::Label& Slider::labelAt(int index)
{
    // Only the labels a layout addresses, which labelTexts always provides.
    jassert(juce::isPositiveAndBelow(index, labels.size()));
    return *labels.getUnchecked(index);
}

void Slider::setLabelColour(int lookAndFeelIndex, int labelIndex, juce::Colour colour)
{
    // The colour is stored on the look-and-feel rather than the label, so the label is repainted
    // to show it.
    labelLookAndFeels[static_cast<std::size_t>(lookAndFeelIndex)].setColour(juce::Label::textColourId,
                                                                            colour);
    labelAt(labelIndex).repaint();
}

void Slider::updateLabels()
{
    if (labels.isEmpty())
        return;

    const auto value = slider->getValue();
    switch (layout)
    {
    case SliderLayout::gain:
        labelAt(1).setText(slider->getTextFromValue(value), juce::dontSendNotification);
        break;
    case SliderLayout::balance:
    {
        labelAt(1).setText(slider->getTextFromValue(value), juce::dontSendNotification);
        // 0 below the middle, 1 above, 2 exactly at 0.5; the side picks both the text and the
        // colour. Value 0.3 gives `panChoices[0]` in sky blue.
        const auto side = value < 0.5 ? 0 : (value > 0.5 ? 1 : 2);
        const juce::Colour sideColours[] = {skyBlueColour, roseColour, greyColour};
        labelAt(2).setText(panChoices[side], juce::dontSendNotification);
        setLabelColour(sideLookAndFeel, 2, sideColours[side]);
        break;
    }
    case SliderLayout::mix:
    {
        labelAt(3).setText(slider->getTextFromValue(value), juce::dontSendNotification);
        // The right label shows the complement: at 0.3 it shows the text for 0.7.
        labelAt(4).setText(slider->getTextFromValue(1.0 - value), juce::dontSendNotification);
        const auto [first, second] = SliderLayout::mixColours(value);
        // The colours are crossed: label 3 gets the second colour and label 4 the first.
        setLabelColour(leftValueLookAndFeel, 3, second);
        setLabelColour(rightValueLookAndFeel, 4, first);
        break;
    }
    default:
        break;
    }
}

void Slider::resized()
{
    const auto bounds = SliderLayout::boundsFor(layout, getLocalBounds());
    slider->setBounds(bounds.slider);
    // Labels with no rectangle from the layout get an empty rectangle, so they take no space.
    for (int i = 0; i < labels.size(); ++i)
        labelAt(i).setBounds(i < static_cast<int>(bounds.labels.size())
                                 ? bounds.labels[static_cast<std::size_t>(i)]
                                 : juce::Rectangle<int>());
}
} // namespace Velnor
