/*
 * Draws the small knob: a ring of dot arcs whose opacity follows the value, a disc that is white
 * while hovered or dragged, and a black pointer rotated to the position. It also builds the value
 * label for knobs that show a text box. The Knob sets `dragging` and `reversed`, and
 * `drawRotarySlider` reads both on every paint.
 */
#include "KnobLookAndFeel.h"

#include "SharedConstantsGraphics.h"
#include "SharedConstantsText.h"

namespace Velnor
{
namespace
{
// The lowest ring opacity, reached at value 0, or at value 1 when reversed.
constexpr float dimmestDots = 0.333f;

// Bar-style sliders get a transparent label background and a 0.7-opacity editor background, so the
// bar shows through.
bool isBarStyle(const juce::Slider& slider)
{
    const auto style = slider.getSliderStyle();
    return style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;
}
} // namespace

KnobLookAndFeel::KnobLookAndFeel() = default;

KnobLookAndFeel::~KnobLookAndFeel() = default;

float KnobLookAndFeel::dotAlphaFor(double value, bool isReversed)
{
    const auto v = static_cast<float>(value);
    // Linear between 0.333 and 1. For example, value 0.5 gives 0.333 + 0.667 × 0.5 = 0.6665, and
    // the reversed form 1 − 0.667 × 0.5 gives the same number.
    return isReversed ? 1.0f - (1.0f - dimmestDots) * v : dimmestDots + (1.0f - dimmestDots) * v;
}

void KnobLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height,
                                       float sliderPosProportional, float rotaryStartAngle,
                                       float rotaryEndAngle, juce::Slider& slider)
{
    // Uses integer halves and keeps a 6-pixel margin. A 40 × 30 area gives min(15, 20) − 6 = 9;
    // the dots at radius + 4 = 13, stroked 2.5 wide, stay inside the 15-pixel half-height.
    const auto radius = static_cast<float>(juce::jmin(height / 2, width / 2) - 6);
    const auto centreX = static_cast<float>(x) + static_cast<float>(width) * 0.5f;
    const auto centreY = static_cast<float>(y) + static_cast<float>(height) * 0.5f;
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    // Ten short arcs from -135 to +135 degrees, 30 degrees apart.
    juce::Path dots;
    // Arc i is centred at i × 30° − 135° and spans ±0.199 rad (about 22.8° in all).
    for (int i = 0; i < 10; ++i)
        dots.addCentredArc(centreX, centreY, radius + 4.0f, radius + 4.0f,
                           static_cast<float>(i) * 0.5235988f - 2.3561945f, -0.19896755f, 0.19896755f, true);
    // The opacity uses the slider's raw value rather than the proportional position, so it assumes
    // a 0..1 range like the Knob's.
    g.setColour(greyColour.withAlpha(dotAlphaFor(slider.getValue(), reversed)));
    g.strokePath(dots, juce::PathStrokeType(2.5f));

    // The framework's pointer-over test for drawing, as its own knobs use: it follows the
    // pointer events the window received.
    g.setColour(dragging || slider.isMouseOverOrDragging(true) ? juce::Colours::white : greyColour);
    g.fillEllipse(centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);

    juce::Path pointer;
    // The bar is built at the origin, pointing up from the centre to the disc edge, then rotated
    // by the angle and moved to the centre.
    pointer.addRectangle(-1.25f, -radius, 2.5f, radius);
    pointer.applyTransform(juce::AffineTransform::rotation(angle).translated(centreX, centreY));
    g.setColour(juce::Colours::black);
    g.fillPath(pointer);
}

juce::Label* KnobLookAndFeel::createSliderTextBox(juce::Slider& slider)
{
    // The slider takes ownership of the returned label.
    auto* label = new SliderLabelComp();
    label->setJustificationType(juce::Justification::centred);
    label->setKeyboardType(juce::TextInputTarget::decimalKeyboard);

    const auto text = slider.findColour(juce::Slider::textBoxTextColourId);
    const auto background = slider.findColour(juce::Slider::textBoxBackgroundColourId);
    const auto outline = slider.findColour(juce::Slider::textBoxOutlineColourId);
    label->setColour(juce::Label::textColourId, text);
    label->setColour(juce::Label::backgroundColourId,
                     isBarStyle(slider) ? juce::Colours::transparentBlack : background);
    label->setColour(juce::Label::outlineColourId, outline);
    label->setColour(juce::TextEditor::textColourId, text);
    label->setColour(juce::TextEditor::backgroundColourId,
                     background.withAlpha(isBarStyle(slider) ? 0.7f : 1.0f));
    label->setColour(juce::TextEditor::outlineColourId, outline);
    label->setColour(juce::TextEditor::highlightColourId,
                     slider.findColour(juce::Slider::textBoxHighlightColourId));

    // The editor exists only while the label is being edited, so its justification and its limit
    // of 6 characters from `signedNumberCharacters` are applied each time it is shown.
    label->onEditorShow = [label]
    {
        if (auto* editor = label->getCurrentTextEditor())
        {
            editor->setJustification(label->getJustificationType());
            editor->setInputRestrictions(6, signedNumberCharacters);
        }
    };
    return label;
}
} // namespace Velnor
