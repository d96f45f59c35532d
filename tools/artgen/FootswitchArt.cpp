#include "FootswitchArt.h"

#include "ArtColours.h"
#include "FaceLayout.h"
#include "FilmStrip.h"
#include "Lighting.h"
#include "Noise.h"
#include "Raster.h"

namespace
{
constexpr float washerRadius = 53.0f;
constexpr float nutCircumradius = 46.0f;
constexpr float nutChamferStart = 35.5f;
constexpr float bushingRadius = 31.5f;
constexpr float capRadius = 26.5f;
constexpr float pressedCapRadius = 24.2f;
constexpr float nutTurn = 0.26f;

Rgb faceColour()
{
    return Rgb::of(ArtColours::enclosure);
}

// What the raised parts see below their horizon: the plated parts around them.
Rgb metalBelow()
{
    return Rgb::grey(0.45f).mixedWith(faceColour(), 0.25f);
}

// Distance from the centre to the hexagon's outline along the direction of the point.
float hexagonReach(float angle)
{
    const auto sector = pi / 3.0f;
    const auto a = angle - sector * std::floor(angle / sector) - 0.5f * sector;
    return nutCircumradius * std::cos(0.5f * sector) / std::cos(a);
}

Sample washer(const Radial& p)
{
    const auto coverage = edgeCoverage(washerRadius - p.r);
    const auto roll = smoothStep(washerRadius - 2.5f, washerRadius, p.r);
    const auto normal = slopedNormal(p.out, 1.8f * roll);
    const Vec3 around{-p.out.y, p.out.x, 0.0f};
    // Plain zinc-plated steel: duller than the nut above it.
    auto colour = Lighting::chrome(normal, faceColour()) * 0.3f +
                  Rgb{0.24f, 0.25f, 0.27f} * ((0.9f + 0.2f * (Noise::value(p.r * 2.5f, 41u) - 0.5f)) *
                                              (0.4f + 0.8f * Lighting::diffuse(normal)));
    colour = colour + Rgb::grey(0.18f * Lighting::brushedSpecular(around, 30.0f));
    return {colour, coverage};
}

Sample nut(const Radial& p, float angle)
{
    const auto reach = hexagonReach(angle);
    const auto coverage = edgeCoverage(reach - p.r);
    if (coverage <= 0.0f)
        return {};
    Vec3 normal{0.0f, 0.0f, 1.0f};
    const Vec3 around{-p.out.y, p.out.x, 0.0f};
    Rgb colour;
    if (p.r > nutChamferStart)
    {
        // The 30-degree chamfer that rounds the nut's corners off.
        normal = slopedNormal(p.out, 0.75f);
        colour = Lighting::chrome(normal, metalBelow()) * 1.1f;
        colour = colour * (1.0f - 0.25f * smoothStep(reach - 1.5f, reach, p.r));
    }
    else
    {
        // The turned top face: concentric marks, a streak of light across them.
        colour =
            Lighting::chrome(normal, metalBelow()) * (0.8f + 0.14f * (Noise::value(p.r * 3.0f, 42u) - 0.5f));
        colour = colour + Rgb::grey(0.6f * Lighting::brushedSpecular(around, 40.0f));
        // The edge where the chamfer begins catches a thin line of light or shade.
        const auto line = smoothStep(nutChamferStart - 1.2f, nutChamferStart, p.r);
        colour = colour * (1.0f - 0.3f * line);
    }
    return {colour, coverage};
}

Sample bushing(const Radial& p)
{
    const auto coverage = edgeCoverage(bushingRadius - p.r);
    // Thread crests seen from above: fine rings that alternately face towards and away.
    const auto ridge = std::sin(2.0f * pi * p.r / 1.7f);
    const auto normal = slopedNormal(p.out, 0.55f * ridge + 0.25f);
    return {Lighting::chrome(normal, metalBelow()) * 0.8f, coverage};
}

Sample actuator(const Radial& p, float radius, float light)
{
    const auto coverage = edgeCoverage(radius - p.r);
    if (coverage <= 0.0f)
        return {};
    // A shallow dome that rolls over steeply into its side wall.
    const auto t = p.r / radius;
    const auto slope = 0.95f * t + 2.6f * std::pow(smoothStep(0.7f, 1.0f, t), 1.5f);
    const auto normal = slopedNormal(p.out, slope);
    return {Lighting::chrome(normal, metalBelow()) * light, coverage};
}

float softDisc(float distance, float radius, float softness)
{
    return 1.0f - smoothStep(radius - softness, radius + softness, distance);
}

Sample footswitchAt(float x, float y, juce::Point<float> centre, bool pressed)
{
    const auto p = Radial::of(x, y, centre);
    const auto [dx, dy, r, out] = p;
    const auto shadow = Lighting::shadowDirection();
    const auto capRadiusNow = pressed ? pressedCapRadius : capRadius;
    const auto capHeight = pressed ? 3.0f : 8.0f;

    // Top down: actuator, bushing, nut, washer, then the shadow on the face.
    auto top = actuator(p, capRadiusNow, pressed ? 0.78f : 1.0f);
    if (top.alpha >= 1.0f)
        return top;

    Sample below;
    if (r < bushingRadius + 0.5f)
        below = bushing(p);
    else
    {
        below = nut(p, std::atan2(dy, dx) + nutTurn);
        if (below.alpha < 1.0f)
        {
            auto w = washer(p);
            // The nut stands on the washer: a dark line where they meet, its shadow beyond.
            const auto sx = dx - shadow.x * 3.5f;
            const auto sy = dy - shadow.y * 3.5f;
            const auto reach = hexagonReach(std::atan2(sy, sx) + nutTurn);
            const auto shade = 1.0f - smoothStep(reach - 2.0f, reach + 2.5f, std::hypot(sx, sy));
            w.colour = w.colour * (1.0f - 0.6f * shade);
            below = {w.colour.mixedWith(below.colour, below.alpha), std::max(w.alpha, below.alpha)};
        }
    }
    if (below.alpha > 0.0f)
    {
        // The actuator's shadow on the parts below it.
        const auto d = std::hypot(dx - shadow.x * capHeight, dy - shadow.y * capHeight);
        below.colour = below.colour * (1.0f - 0.55f * softDisc(d, capRadiusNow, 2.5f));
    }
    if (below.alpha < 1.0f)
    {
        const auto d = std::hypot(dx - shadow.x * 5.0f, dy - shadow.y * 5.0f);
        const auto cast = 0.7f * softDisc(d, washerRadius, 4.0f);
        const auto alpha = below.alpha + cast * (1.0f - below.alpha);
        const auto colour = alpha > 0.0f ? below.colour * (below.alpha / alpha) : Rgb{};
        below = {colour, alpha};
    }
    if (top.alpha <= 0.0f)
        return below;
    const auto alpha = top.alpha + below.alpha * (1.0f - top.alpha);
    return {(top.colour * top.alpha + below.colour * (below.alpha * (1.0f - top.alpha))) * (1.0f / alpha),
            alpha};
}
} // namespace

void FootswitchArt::paintFrame(juce::Image& frame, bool pressed)
{
    const auto centre = FaceLayout::footswitchFrame.toFloat().getCentre();
    Raster::paint(frame, frame.getBounds(), 4,
                  [centre, pressed](float x, float y) { return footswitchAt(x, y, centre, pressed); });
}

juce::Image FootswitchArt::strip()
{
    // Off, off pressed, on, on pressed.
    return FilmStrip::make(FaceLayout::footswitchFrame, FaceLayout::footswitchFrames,
                           [](juce::Image& frame, int index) { paintFrame(frame, index % 2 == 1); });
}
