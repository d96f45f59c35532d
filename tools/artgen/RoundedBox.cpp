/*
 * Measures a point against the inner rectangle whose corners are the centres of the corner
 * circles, which gives a signed distance and an outward direction.
 */
#include "RoundedBox.h"

#include "ArtMath.h"

#include <algorithm>
#include <cmath>

RoundedBox::RoundedBox(juce::Rectangle<float> bounds, float cornerRadius) : box(bounds), corner(cornerRadius)
{
}

RoundedBox::Edge RoundedBox::edgeAt(float x, float y) const
{
    const auto c = box.getCentre();
    const auto sx = x < c.x ? -1.0f : 1.0f;
    const auto sy = y < c.y ? -1.0f : 1.0f;
    const auto qx = std::abs(x - c.x) - (0.5f * box.getWidth() - corner);
    const auto qy = std::abs(y - c.y) - (0.5f * box.getHeight() - corner);
    // Past both inner edges the point faces a corner arc; otherwise the larger overshoot picks the
    // nearer side, and inside the box that overshoot is negative.
    if (qx > 0.0f && qy > 0.0f)
    {
        const auto l = std::hypot(qx, qy);
        return {l - corner, sx * qx / l, sy * qy / l};
    }
    if (qx > qy)
        return {qx - corner, sx, 0.0f};
    return {qy - corner, 0.0f, sy};
}

float RoundedBox::coverage(float x, float y) const
{
    return edgeCoverage(-distance(x, y));
}

RoundedBox RoundedBox::reduced(float amount) const
{
    return {box.reduced(amount), std::max(0.0f, corner - amount)};
}
