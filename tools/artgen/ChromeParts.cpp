#include "ChromeParts.h"

#include "ArtColours.h"
#include "Lighting.h"

namespace
{
Rgb reflectedFace()
{
    return Rgb::of(ArtColours::enclosure);
}
} // namespace

Sample ChromeParts::screw(float x, float y, juce::Point<float> centre, float radius, float turn)
{
    const auto [dx, dy, r, out] = Radial::of(x, y, centre);
    const auto coverage = edgeCoverage(radius - r);
    if (coverage <= 0.0f)
        return {};

    // A low dome: its normal leans outwards more and more towards the rim.
    const auto domeRadius = radius * 1.7f;
    const auto dz = std::sqrt(std::max(0.05f, domeRadius * domeRadius - r * r));
    auto colour = Lighting::chrome(Vec3{dx, dy, dz}.normalised(), reflectedFace());

    // The cross recess: two slots, dark inside, the wall that faces the light catching it.
    const auto c = std::cos(turn);
    const auto s = std::sin(turn);
    const auto u = dx * c + dy * s;
    const auto v = -dx * s + dy * c;
    const auto halfLength = radius * 0.62f;
    const auto halfWidth = radius * 0.11f;
    auto slot = [&](float along, float across)
    { return barCoverage(along, across, -halfLength, halfLength, halfWidth); };
    const auto recess = std::max(slot(u, v), slot(v, u));
    if (recess > 0.0f)
    {
        // Deepest where the slots cross; the walls on the far side from the light catch it.
        const auto towardsLight = -(dx * Lighting::toLight().x + dy * Lighting::toLight().y) / radius;
        const auto depth = 1.0f - smoothStep(0.0f, radius * 0.5f, std::hypot(dx, dy));
        const auto wall =
            Rgb::grey((0.08f + 0.24f * smoothStep(-0.2f, 0.6f, towardsLight)) * (1.0f - 0.6f * depth));
        colour = colour.mixedWith(wall, recess);
    }
    return {colour, coverage};
}

Sample ChromeParts::bezel(float x, float y, juce::Point<float> centre, float inner, float outer)
{
    const auto p = Radial::of(x, y, centre);
    const auto coverage = edgeCoverage(std::min(outer - p.r, p.r - inner));
    if (coverage <= 0.0f || p.r <= 0.0f)
        return {};
    const auto mid = 0.5f * (inner + outer);
    const auto t = std::clamp((p.r - mid) / (0.5f * (outer - inner)), -0.97f, 0.97f);
    const auto normal = (p.out * t + Vec3{0.0f, 0.0f, std::sqrt(1.0f - t * t)}).normalised();
    return {Lighting::chrome(normal, reflectedFace()), coverage};
}
