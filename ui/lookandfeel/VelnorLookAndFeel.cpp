/*
 * Implements the product's dark look-and-feel. The constructor sets its colour scheme. Fonts come
 * from shared typefaces, with popup menus, combo boxes, labels and slider popups all using the
 * 14-point semibold standard font. Buttons, popup menus, combo boxes, the corner resizer and
 * call-out boxes are drawn here. Menu and resizer geometry comes from PopupMenuItemLayout and
 * cornerResizerCells, and slider value bubbles are limited to the sides that keep them inside the
 * window.
 */
#include "VelnorLookAndFeel.h"

#include "BubblePlacement.h"
#include "CornerResizerCells.h"
#include "PopupMenuItemLayout.h"
#include "SharedConstantsGraphics.h"

namespace Velnor
{
namespace
{
const juce::Colour black{0xff000000};
const juce::Colour white{0xffffffff};
const juce::Colour transparent{0x00000000};
} // namespace

LookAndFeel::LookAndFeel()
{
    setupColours();
}

LookAndFeel::~LookAndFeel() = default;

// Each desktop window whose look-and-feel resolves to this one is set back to none of its own;
// windows using another look-and-feel are left alone.
void LookAndFeel::takeOffDesktopWindows()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = desktop.getComponent(i); window != nullptr && &window->getLookAndFeel() == this)
            window->setLookAndFeel(nullptr);
}

void LookAndFeel::setupColours()
{
    setColour(juce::ComboBox::backgroundColourId, black.brighter(0.2f));
    setColour(juce::ComboBox::textColourId, greyColour.brighter(1.0f));
    setColour(juce::PopupMenu::backgroundColourId, popupBlack);
    setColour(juce::PopupMenu::textColourId, greyColour);
    setColour(juce::PopupMenu::highlightedTextColourId, white);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, greyTint);
    setColour(juce::TextButton::textColourOffId, greyColour);
    // The transparent entries stop the framework from drawing those backgrounds and outlines.
    setColour(juce::DrawableButton::backgroundOnColourId, transparent);
    setColour(juce::Label::textColourId, greyColour);
    setColour(juce::Label::backgroundWhenEditingColourId, greyTint);
    setColour(juce::TextEditor::highlightedTextColourId, white);
    setColour(juce::TextEditor::focusedOutlineColourId, transparent);
    setColour(juce::TextEditor::highlightColourId, greyColour.withAlpha(0.5f));
    setColour(juce::Slider::textBoxBackgroundColourId, transparent);
    setColour(juce::Slider::textBoxHighlightColourId, greyColour.withAlpha(0.5f));
    setColour(juce::Slider::textBoxOutlineColourId, transparent);
    setColour(juce::Slider::textBoxTextColourId, greyColour);
    setColour(juce::Slider::thumbColourId, greyColour);
    setColour(juce::Slider::backgroundColourId, greyColour.withAlpha(0.15f));
    setColour(juce::Slider::trackColourId, greyColour.withAlpha(0.5f));
    setColour(juce::BubbleComponent::backgroundColourId, panelBlack);
    setColour(juce::BubbleComponent::outlineColourId, shadowBlack);
    setColour(juce::TooltipWindow::textColourId, greyColour.brighter(0.5f));
    setColour(juce::CaretComponent::caretColourId, white);
    setColour(juce::ListBox::backgroundColourId, black.brighter(0.15f).withAlpha(0.666f));
    setColour(juce::ListBox::outlineColourId, black);
}

juce::Font LookAndFeel::getStandardFont()
{
    juce::Font font{juce::Typeface::Ptr{typefaceSemiBold}};
    font.setHeight(14.0f);
    font.setExtraKerningFactor(0.05f);
    return font;
}

juce::Font LookAndFeel::getButtonFont()
{
    juce::Font font{juce::Typeface::Ptr{typefaceBold}};
    font.setHeight(17.0f);
    return font;
}

std::unique_ptr<juce::DropShadower> LookAndFeel::createDropShadowerForComponent(juce::Component&)
{
    // An empty pointer means no component gets a drop shadow.
    return {};
}

// Button backgrounds are not drawn at all; only the text is.
void LookAndFeel::drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) {}

juce::Font LookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return getButtonFont();
}

void LookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont(button, button.getHeight());
    g.setFont(font);

    // Hovering lights the text white even on a disabled button; only the resting colours dim.
    if (button.isMouseOver())
        g.setColour(white);
    else
        g.setColour(button
                        .findColour(button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId)
                        .withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f));

    // Example: a 100 × 30 button with the 17-point font gives yIndent = min(4, 9) = 4, cornerSize
    // = 15 and fontHeight = roundHalfEven(10.2) = 10. Each indent is min(10, 2 + 7) = 9, so the
    // text is 82 wide; a side connected to another button indents 2 + 3 = 5.
    const auto yIndent = juce::jmin(4, button.proportionOfHeight(0.3f));
    const auto cornerSize = juce::jmin(button.getHeight(), button.getWidth()) / 2;
    const auto fontHeight = roundHalfEven(font.getHeight() * 0.6f);
    const auto leftIndent = juce::jmin(fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const auto rightIndent = juce::jmin(fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const auto textWidth = button.getWidth() - leftIndent - rightIndent;

    // A button too narrow for its indents draws no text.
    if (textWidth > 0)
        g.drawFittedText(button.getButtonText(), leftIndent, yIndent, textWidth,
                         button.getHeight() - yIndent * 2, juce::Justification::centred, 2, 0.0f);
}

void LookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.setColour(findColour(juce::PopupMenu::backgroundColourId));
    g.fillRect(0, 0, width, height);
    // A one-pixel outline in black at 20% opacity frames the menu.
    g.setColour(black.withAlpha(0.2f));
    g.drawRect(0, 0, width, height, 1);
}

void LookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                    bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                    const juce::String& text, const juce::String& shortcutKeyText,
                                    const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        // The separator uses the text colour at 30% opacity.
        g.setColour(findColour(juce::PopupMenu::textColourId).withAlpha(0.3f));
        g.fillRect(PopupMenuItemLayout::separatorLine(area));
        return;
    }

    const auto font = getPopupMenuFont();
    const auto layout = PopupMenuItemLayout::forItem(area, font.getHeight(), getPopupMenuFont().getAscent(),
                                                     icon != nullptr, hasSubMenu);

    // An item's own text colour applies when it is not highlighted; a disabled item shows it at
    // half opacity, and a highlighted item ignores it for the highlight colours.
    const auto colour = textColour != nullptr ? *textColour : findColour(juce::PopupMenu::textColourId);
    if (!isActive)
    {
        g.setColour(colour.withMultipliedAlpha(0.5f));
    }
    else if (isHighlighted)
    {
        g.setColour(findColour(juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect(layout.background);
        g.setColour(findColour(juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour(colour);
    }

    // The font keeps its own height even in items too low for it.
    g.setFont(font);

    if (icon != nullptr)
    {
        icon->drawWithin(g, layout.iconArea.toFloat(),
                         juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                         1.0f);
    }
    else if (isTicked)
    {
        juce::Path triangle;
        // A filled triangle with three sides, the given radius and a start angle of −0.5 radians.
        triangle.addPolygon(layout.tickCentre, 3, layout.tickRadius, -0.5f);
        g.fillPath(triangle);
    }

    if (layout.hasArrow)
    {
        juce::Path arrow;
        arrow.startNewSubPath(layout.arrowX, layout.arrowCentreY - layout.arrowHeight * 0.5f);
        arrow.lineTo(layout.arrowX + layout.arrowHeight * 0.6f, layout.arrowCentreY);
        arrow.lineTo(layout.arrowX, layout.arrowCentreY + layout.arrowHeight * 0.5f);
        g.strokePath(arrow, juce::PathStrokeType(2.0f));
    }

    g.drawFittedText(text, layout.textArea, juce::Justification::centredLeft, 1, 0.0f);

    if (shortcutKeyText.isNotEmpty())
    {
        // The shortcut is 75% of the font's height and 95% of its width, right-aligned in the same
        // area as the item's text.
        auto shortcutFont = font;
        shortcutFont.setHeight(shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale(0.95f);
        g.setFont(shortcutFont);
        g.drawText(shortcutKeyText, layout.textArea, juce::Justification::centredRight, true);
    }
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return getStandardFont();
}

void LookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int, int, int,
                               juce::ComboBox& box)
{
    // Only a flat fill is drawn; the framework's arrow and outline are not.
    g.setColour(box.findColour(juce::ComboBox::backgroundColourId));
    g.fillRect(0, 0, width, height);
}

juce::Font LookAndFeel::getComboBoxFont(juce::ComboBox&)
{
    return getStandardFont();
}

juce::Font LookAndFeel::getLabelFont(juce::Label&)
{
    return getStandardFont();
}

juce::Font LookAndFeel::getSliderPopupFont(juce::Slider&)
{
    return getStandardFont();
}

int LookAndFeel::getSliderPopupPlacement(juce::Slider& slider)
{
    constexpr int aboveOrBelow = juce::BubbleComponent::above | juce::BubbleComponent::below;
    auto* window = slider.getTopLevelComponent();
    // A slider that is itself the window has no larger area to fit in, so above and below are both
    // offered.
    if (window == &slider)
        return aboveOrBelow;

    // Worked out in the slider's own coordinates, whose scale the bubble shares (one on the
    // desktop is scaled as the slider is, one inside the window lives beside the slider in its
    // parent), for the widest text the slider shows across its range, so that the bubble stays
    // whole while the value changes under it.
    const auto font = getSliderPopupFont(slider);
    auto content = BubblePlacement::contentSizeFor(font, slider.getTextFromValue(slider.getValue()));
    // Samples 101 points across the slider's length (0, 0.01, … 1) and keeps the widest text; the
    // height stays that of the current value's bubble.
    for (int step = 0; step <= 100; ++step)
    {
        const auto text = slider.getTextFromValue(slider.proportionOfLengthToValue(step / 100.0));
        content.x = juce::jmax(content.x, BubblePlacement::contentSizeFor(font, text).x);
    }
    // The window's bounds are taken into the slider's coordinates, so target, content and area
    // share one scale.
    return BubblePlacement::placementsInside(slider.getLocalBounds(), content,
                                             slider.getLocalArea(window, window->getLocalBounds()),
                                             aboveOrBelow);
}

juce::Colour LookAndFeel::getCornerResizerColour(bool isMouseOver, bool isMouseDragging) const
{
    // Dragging always shows orange; otherwise the base colour is grey or black by
    // lightCornerResizer, at 30% opacity unless hovered.
    if (isMouseDragging)
        return orangeColour;
    const auto base = lightCornerResizer ? greyColour : black;
    return isMouseOver ? base : base.withAlpha(0.3f);
}

void LookAndFeel::drawCornerResizer(juce::Graphics& g, int w, int h, bool isMouseOver, bool isMouseDragging)
{
    juce::Path dots;
    for (const auto& cell : cornerResizerCells(w, h))
        dots.addRoundedRectangle(cell, 1.0f);
    dots.applyTransform(juce::AffineTransform::scale(0.8f));

    g.setColour(getCornerResizerColour(isMouseOver, isMouseDragging));
    g.fillPath(dots);
}

void LookAndFeel::drawCallOutBoxBackground(juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                           juce::Image& cachedImage)
{
    // The shadow is blurred once per box; later paints reuse the picture the box keeps.
    if (cachedImage.isNull())
    {
        // A cleared ARGB image the size of the box; it stays non-null afterwards, so the blur is
        // not drawn again.
        cachedImage = {juce::Image::ARGB, box.getWidth(), box.getHeight(), true};
        juce::Graphics shadowGraphics(cachedImage);
        juce::DropShadow(shadowBlack, 8, {0, 2}).drawForPath(shadowGraphics, path);
    }

    g.setColour(shadowBlack);
    g.drawImageAt(cachedImage, 0, 0);

    // The box is filled with its popup-menu background colour, then outlined with a one-pixel line
    // over the shadow.
    g.setColour(box.findColour(juce::PopupMenu::backgroundColourId));
    g.fillPath(path);

    g.setColour(shadowBlack);
    g.strokePath(path, juce::PathStrokeType(1.0f));
}
} // namespace Velnor
