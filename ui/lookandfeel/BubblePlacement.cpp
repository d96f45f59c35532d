/*
 * Reproduces the framework's placement of a slider's value bubble so that a look-and-feel can
 * offer only the sides on which it stays whole. boundsFor gives the rectangle for one side,
 * fitting tests each requested side against an area, and placementsInside tries the preferred
 * sides, then the others, then falls back to the preferred ones.
 */
#include "BubblePlacement.h"

namespace Velnor::BubblePlacement
{
namespace
{
constexpr int allPlacements = juce::BubbleComponent::above | juce::BubbleComponent::below |
                              juce::BubbleComponent::left | juce::BubbleComponent::right;

// Returns the subset of placements whose bubble lies wholly inside area, or 0 when none does.
int fitting(juce::Rectangle<int> target, juce::Point<int> contentSize, juce::Rectangle<int> area,
            int placements)
{
    int inside = 0;
    for (const auto placement : {juce::BubbleComponent::above, juce::BubbleComponent::below,
                                 juce::BubbleComponent::left, juce::BubbleComponent::right})
        if ((placements & placement) != 0 && area.contains(boundsFor(target, contentSize, placement)))
            inside |= placement;
    return inside;
}
} // namespace

juce::Point<int> contentSizeFor(const juce::Font& font, const juce::String& text)
{
    // Example: text 40 wide in a 14-point font gives {58, 22}, since 14 × 1.6 = 22.4 truncates to
    // 22.
    return {font.getStringWidth(text) + 18, static_cast<int>(font.getHeight() * 1.6f)};
}

juce::Rectangle<int> boundsFor(juce::Rectangle<int> target, juce::Point<int> contentSize, int placement)
{
    // With distance 15 and arrow 10, a 58 × 22 content gives an 88 × 52 bubble. tipToContentEdge
    // is 25 and tipInset is 5, so above a target whose top is at 100 the bubble starts at y = 100
    // − 47 = 53.
    const int width = contentSize.x + 2 * distanceFromTarget;
    const int height = contentSize.y + 2 * distanceFromTarget;
    // How far the arrow's tip lies inside the bubble's bounds, on the side facing the target.
    const int tipToContentEdge = distanceFromTarget + arrowLength;
    const int tipInset = distanceFromTarget - arrowLength;
    const auto centre = target.getCentre();
    switch (placement)
    {
    case juce::BubbleComponent::above:
        return {centre.x - width / 2, target.getY() - (contentSize.y + tipToContentEdge), width, height};
    case juce::BubbleComponent::below:
        return {centre.x - width / 2, target.getBottom() - tipInset, width, height};
    case juce::BubbleComponent::left:
        return {target.getX() - (contentSize.x + tipToContentEdge), centre.y - height / 2, width, height};
    case juce::BubbleComponent::right:
        return {target.getRight() - tipInset, centre.y - height / 2, width, height};
    default:
        return {};
    }
}

int placementsInside(juce::Rectangle<int> target, juce::Point<int> contentSize, juce::Rectangle<int> area,
                     int preferred)
{
    if (const int inside = fitting(target, contentSize, area, preferred); inside != 0)
        return inside;
    // Only the sides outside preferred are tried here, so a preferred side is never tested twice.
    if (const int inside = fitting(target, contentSize, area, allPlacements & ~preferred); inside != 0)
        return inside;
    // When no side fits, the preferred sides are still offered, so the bubble still appears.
    return preferred;
}
} // namespace Velnor::BubblePlacement
