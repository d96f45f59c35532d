/*
 * Shades a machined knob pixel by pixel. Each point is turned into coordinates relative to the
 * pointer, then sorted by radius into skirt, groove, chamfer or cap. Each band builds its own
 * normal and colour from the shared lighting. A two-layer blurred drop shadow is built once and
 * goes under every frame, and the strip steps the pointer evenly across the sweep.
 */
#include "KnobArt.h"

#include "ArtColours.h"
#include "Blur.h"
#include "FaceLayout.h"
#include "FilmStrip.h"
#include "Lighting.h"
#include "Noise.h"
#include "Raster.h"

namespace
{
// skirtRadius, skirtInner, grooveInner and capRadius are band radii in frame pixels, and they must
// keep decreasing in that order, because knobAt tests them from the outside in.
constexpr float skirtRadius = 52.0f;
constexpr float knurlDepth = 1.4f;
constexpr float knurlCount = 40.0f;
constexpr float skirtInner = 41.0f;
constexpr float grooveInner = 39.0f;
constexpr float capRadius = 34.5f;
constexpr float capDome = 260.0f;

// Where a point lies relative to the knob: distances along and across the pointer, the
// radius and the unit vectors outwards and around.
struct Polar
{
    float r;
    Vec3 out;
    Vec3 around;
    float along;
    float across;
    float turned; // angle around the knob measured from the pointer
};

// The pointer's unit direction is (sin, -cos) because image y grows downwards, so pointer 0 points
// straight up. turned is measured from the pointer, so the knurling rotates with it while the
// light stays fixed.
Polar polarAt(float x, float y, juce::Point<float> centre, float pointer)
{
    const auto [dx, dy, r, out] = Radial::of(x, y, centre);
    const Vec3 around{-out.y, out.x, 0.0f};
    const auto px = std::sin(pointer);
    const auto py = -std::cos(pointer);
    const auto along = dx * px + dy * py;
    const auto across = dx * -py + dy * px;
    return {r, out, around, along, across, std::atan2(across, along)};
}

// Coverage of a rounded bar from `from` to `to` along the pointer, `halfWidth` across it.
float pointerBar(const Polar& p, float from, float to, float halfWidth)
{
    return barCoverage(p.along, p.across, from, to, halfWidth);
}

Rgb paintedBlack(Vec3 normal)
{
    return Rgb{0.045f, 0.045f, 0.05f} * (0.6f + 0.4f * Lighting::diffuse(normal)) +
           Rgb::grey(0.22f * Lighting::specular(normal, 60.0f));
}

Rgb metal(Vec3 normal, float albedo)
{
    static const Rgb tint{0.92f, 0.94f, 0.97f};
    return tint * (albedo * (0.3f + 0.8f * Lighting::diffuse(normal))) +
           Rgb::grey(0.55f * Lighting::specular(normal, 28.0f));
}

Sample skirt(const Polar& p)
{
    // Knurl ridges: crests at half a period, valleys between; the outline follows them.
    const auto phase = p.turned * knurlCount / (2.0f * pi);
    // s is the position within one of the 40 knurl periods. height is 0 at s = 0 (a valley) and 1
    // at s = 0.5 (a crest), so outer runs from 50.6 at a valley to 52 at a crest.
    const auto s = phase - std::floor(phase);
    const auto height = 0.5f - 0.5f * std::cos(2.0f * pi * s);
    const auto outer = skirtRadius - knurlDepth * (1.0f - height);
    const auto coverage = edgeCoverage(outer - p.r);
    if (coverage <= 0.0f)
        return {};

    // The skirt's top slopes outwards and rolls off at both edges.
    auto slope = 0.42f;
    // The slope climbs from 0.42 to about 1.92 over the last 3 pixels of the outline, and falls to
    // 0.07 at skirtInner, rounding both edges.
    slope += 1.5f * smoothStep(outer - 3.0f, outer, p.r);
    slope -= 0.35f * smoothStep(skirtInner + 1.6f, skirtInner, p.r);
    // ridge tilts the normal around the knob with a sine, so the two flanks of each knurl face
    // opposite ways.
    const auto ridge = 0.9f * std::sin(2.0f * pi * s);
    const auto normal = (p.out * slope - p.around * ridge + Vec3{0.0f, 0.0f, 1.0f}).normalised();
    auto colour =
        metal(normal, 0.66f) * 0.8f + Lighting::chrome(normal, Rgb::of(ArtColours::enclosure)) * 0.2f;
    // The valleys catch less light than the crests.
    colour = colour * (0.72f + 0.28f * height);

    // A bar 4.2 pixels wide along the pointer, crossing the whole skirt. It is mixed in by
    // coverage, so the notch's edges stay soft.
    const auto notch = pointerBar(p, skirtInner + 2.0f, skirtRadius + 1.0f, 2.1f);
    colour = colour.mixedWith(paintedBlack(normal), notch);
    return {colour, coverage};
}

Sample groove(const Polar& p)
{
    // depth is a tent: 0 at r = 39 and r = 41, and 1 at r = 40. The groove is therefore 0.05 grey
    // in its middle and 0.10 at its edges.
    const auto depth = 1.0f - std::abs((p.r - grooveInner) / (skirtInner - grooveInner) * 2.0f - 1.0f);
    return {Rgb::grey(0.10f - 0.05f * depth), 1.0f};
}

Sample chamfer(const Polar& p)
{
    // t runs from 0 at the cap's edge to 1 at the groove, so the slope steepens from 0.3 to 1.05
    // across the chamfer.
    const auto t = (p.r - capRadius) / (grooveInner - capRadius);
    const auto slope = 0.3f + 0.75f * t;
    const auto normal = slopedNormal(p.out, slope);
    const auto polished = Lighting::chrome(normal, Rgb::of(ArtColours::enclosure));
    return {polished * 0.72f + metal(normal, 0.55f) * 0.28f, 1.0f};
}

Sample cap(const Polar& p)
{
    // A slope of r / 260 keeps the dome shallow: about 0.13 at the cap's rim.
    const auto normal = slopedNormal(p.out, p.r / capDome);
    // Turning marks: fine concentric rings of slightly varying brightness.
    const auto albedo = 0.64f + 0.07f * (Noise::value(p.r * 1.3f, 11u) - 0.5f) +
                        0.06f * (Noise::value(p.r * 7.0f, 12u) - 0.5f);
    static const Rgb tint{0.93f, 0.95f, 0.98f};
    auto colour = tint * (albedo * (0.34f + 0.74f * Lighting::diffuse(normal))) +
                  Rgb::grey(0.50f * Lighting::brushedSpecular(p.around, 36.0f)) +
                  Rgb::grey(0.10f * Lighting::specular(normal, 8.0f));
    // The engraved line runs from 9 pixels out to 4 pixels short of the cap's edge, leaving the
    // centre clear.
    const auto line = pointerBar(p, 9.0f, capRadius - 4.0f, 2.5f);
    colour = colour.mixedWith(paintedBlack(normal), line);
    return {colour, 1.0f};
}

// Each helper only sees radii between its own band's bounds, because the bands are tested outwards
// in. More than one pixel past the skirt the sample is empty.
Sample knobAt(float x, float y, juce::Point<float> centre, float pointer)
{
    const auto p = polarAt(x, y, centre, pointer);
    if (p.r > skirtRadius + 1.0f)
        return {};
    if (p.r >= skirtInner)
        return skirt(p);
    if (p.r >= grooveInner)
        return groove(p);
    if (p.r >= capRadius)
        return chamfer(p);
    return cap(p);
}

// The shadow is two blurred copies of the skirt's disc. A wide, soft one is pushed 5 pixels along
// the shadow direction, and a tight contact one, pushed 1.2 pixels, is drawn over it.
juce::Image shadowFor(juce::Rectangle<int> frame, juce::Point<float> centre)
{
    juce::Image silhouette(juce::Image::ARGB, frame.getWidth(), frame.getHeight(), true);
    {
        juce::Graphics g(silhouette);
        g.setColour(juce::Colours::black);
        g.fillEllipse(juce::Rectangle<float>(2.0f * skirtRadius, 2.0f * skirtRadius).withCentre(centre));
    }
    const auto direction = Lighting::shadowDirection();
    auto cast = Blur::shadow(silhouette, 4.5f, juce::Colours::black.withAlpha(0.62f), direction * 5.0f);
    const auto contact =
        Blur::shadow(silhouette, 1.4f, juce::Colours::black.withAlpha(0.55f), direction * 1.2f);
    juce::Graphics g(cast);
    g.drawImageAt(contact, 0, 0);
    return cast;
}
} // namespace

void KnobArt::paintFrame(juce::Image& frame, float pointerRadians)
{
    const auto centre = FaceLayout::knobCentreInFrame();
    // static, so it is built on the first call and reused for every frame. This works because the
    // disc's silhouette does not change as the pointer turns. The shadow goes in first and the
    // knob is painted after it.
    static const auto shadow = shadowFor(FaceLayout::knobFrame, centre);
    {
        juce::Graphics g(frame);
        g.drawImageAt(shadow, 0, 0);
    }
    Raster::paint(frame, frame.getBounds(), 3,
                  [centre, pointerRadians](float x, float y)
                  { return knobAt(x, y, centre, pointerRadians); });
}

juce::Image KnobArt::strip()
{
    // knobAngle(index, 100) puts frame 0 at -150 degrees, frame 50 straight up and frame 100 at
    // +150 degrees, the same steps the printed ticks use.
    return FilmStrip::make(FaceLayout::knobFrame, FaceLayout::knobFrames,
                           [](juce::Image& frame, int index)
                           { paintFrame(frame, FaceLayout::knobAngle(index, FaceLayout::knobFrames - 1)); });
}
