/*
 * Cuts the About box into its areas from a table of layout values that baseValues gives at scale 1
 * and scaled multiplies. The top half of the inner bounds holds the art square on the left and the
 * title and version on the right; the bottom half stacks the notices and format credits from its
 * bottom and the heading from its top, and leaves the names between.
 */
#include "AboutLayout.h"

namespace Velnor::Trivane::About
{
namespace
{
int whole(float value)
{
    return static_cast<int>(value);
}

// Integer division that rounds toward minus infinity, so that a square larger than its room is
// centred the same way as a smaller one.
int halfRoundedDown(int value)
{
    // For -3 this gives -2, where plain division would give -1; for 51 it gives 25.
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}
} // namespace

juce::Array<float> Layout::baseValues()
{
    return {4.0f, 10.0f, 24.0f, 10.0f, 24.0f, 16.0f, 12.0f, 5.0f, 20.0f, 1.5f};
}

juce::Array<float> Layout::scaled(const juce::Array<float>& base, float scale)
{
    juce::Array<float> values;

    for (const auto value : base)
        values.add(value * scale);

    return values;
}

juce::Array<juce::Rectangle<int>> Layout::areasFor(juce::Rectangle<int> bounds,
                                                   const juce::Array<float>& values)
{
    const auto value = [&values](Value which) { return values[which]; };

    auto inner = bounds.reduced(whole(value(margin)));
    auto bottom = inner;
    auto top = bottom.removeFromTop(inner.getHeight() / 2);
    const auto left = top.removeFromLeft(whole(static_cast<float>(inner.getWidth()) * 0.444f));
    auto right = top;

    // At scale 1 in 460 x 350 bounds, inner is 412 x 302 at (24, 24), top is 151 high and left 182
    // wide, so side is 131 and the square sits at (49, 34).
    const auto side = juce::jmax(0, top.getHeight() - 2 * whole(value(artMargin)));
    const juce::Rectangle<int> art(left.getX() + halfRoundedDown(left.getWidth() - side),
                                   left.getY() + halfRoundedDown(left.getHeight() - side), side, side);

    const auto title = right.removeFromTop(whole(value(titleHeight)));
    right.removeFromTop(whole(value(rowHeight)));
    const auto version = right.removeFromTop(whole(value(gap) + value(rowHeight) + value(valueBoxHeight)));

    const auto notices = bottom.removeFromBottom(whole(2.0f * value(creditLineHeight)));
    bottom.removeFromBottom(whole(value(gap)));
    const auto formatCredits = bottom.removeFromBottom(whole(4.0f * value(creditLineHeight)));
    const auto heading = bottom.removeFromTop(whole(value(rowHeight)));
    const auto names = bottom.reduced(0, 2 * whole(value(gap)));

    return {art, title, version, notices, formatCredits, heading, names};
}
} // namespace Velnor::Trivane::About
