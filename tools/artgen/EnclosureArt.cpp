#include "EnclosureArt.h"

#include "ArtColours.h"
#include "ChromeParts.h"
#include "FaceLayout.h"
#include "Lettering.h"
#include "Lighting.h"
#include "MarkArt.h"
#include "Noise.h"
#include "Raster.h"
#include "RoundedBox.h"

namespace
{
// The enclosure stands whole on the surface, its top edge just below the header strip; the
// 36 x 36 corner under the window's resizer (and the larger one at the smallest window size)
// stays on the light surface, clear of the enclosure and of the darkest part of its shadow.
const RoundedBox shell{{40.0f, 90.0f, 980.0f, 1168.0f}, 70.0f};
constexpr float shellRoll = 26.0f;

const juce::Point<float> ledCentre = FaceLayout::led.toFloat().getCentre();
constexpr float bezelInner = 11.0f;
constexpr float bezelOuter = 17.5f;
constexpr float screwRadius = 15.0f;

struct Screw
{
    juce::Point<float> centre;
    float turn;
};
// Each screw sits at the centre of its corner's rounding, so all four are the same distance in
// from both edges; the top two stay below the settings strip and outside the printed frame.
const auto screwInset = 70.0f;
const Screw screws[] = {
    {{shell.bounds().getX() + screwInset, shell.bounds().getY() + screwInset}, 0.35f},
    {{shell.bounds().getRight() - screwInset, shell.bounds().getY() + screwInset}, 1.1f},
    {{shell.bounds().getX() + screwInset, shell.bounds().getBottom() - screwInset}, 0.8f},
    {{shell.bounds().getRight() - screwInset, shell.bounds().getBottom() - screwInset}, 0.1f}};

// The surface the pedal stands on: a warm biscuit-cream card with a fine grain and a faint
// mottle, lit by the same soft box as the pedal, so it is brightest towards the top left.
Rgb surfaceAt(float x, float y)
{
    const auto w = static_cast<float>(FaceLayout::faceWidth);
    const auto h = static_cast<float>(FaceLayout::faceHeight);
    const auto light = 1.04f - 0.09f * (0.45f * x / w + 0.55f * y / h);
    const auto mottle = Noise::fractal(x / 90.0f, y / 90.0f, 4, 41u) - 0.5f;
    const auto fibre = Noise::fractal(x / 2.5f, y / 9.0f, 2, 42u) - 0.5f;
    const auto grain =
        Noise::hash(static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(y)), 43u) -
        0.5f;
    const auto texture = 1.0f + 0.05f * mottle + 0.035f * fibre + 0.02f * grain;
    return Rgb::of(ArtColours::backdrop) * (light * texture);
}

Sample backdropAt(float x, float y)
{
    // The pedal's shadow: a tight, darker one where the enclosure meets the surface and a broad
    // soft one thrown towards the lower right. Shadow on a warm surface is a warm brown.
    const auto away = Lighting::shadowDirection();
    const auto contact =
        1.0f - smoothStep(-2.0f, 14.0f, shell.distance(x - away.x * 3.0f, y - away.y * 3.0f));
    const auto cast =
        1.0f - smoothStep(-30.0f, 46.0f, shell.distance(x - away.x * 14.0f, y - away.y * 14.0f));
    const auto darkness = std::clamp(0.38f * contact + 0.26f * cast, 0.0f, 0.6f);
    const Rgb shade{0.50f, 0.40f, 0.32f};
    const auto colour = surfaceAt(x, y) * Rgb::grey(1.0f).mixedWith(shade, darkness);
    return {colour, 1.0f};
}

Sample shellAt(float x, float y)
{
    const auto edge = shell.edgeAt(x, y);
    const auto coverage = edgeCoverage(-edge.distance);
    if (coverage <= 0.0f)
        return {};

    // The face rolls over into the sides along a quarter circle.
    Vec3 normal{0.0f, 0.0f, 1.0f};
    const auto depth = -edge.distance;
    if (depth < shellRoll)
    {
        const auto outwards = std::min(0.97f, 1.0f - std::max(0.0f, depth) / shellRoll);
        normal = Vec3{edge.outX * outwards, edge.outY * outwards, std::sqrt(1.0f - outwards * outwards)};
    }
    // Powder-coat orange peel: a faint ripple of the surface.
    const auto peelX = Noise::fractal(x / 6.0f, y / 6.0f, 3, 21u) - 0.5f;
    const auto peelY = Noise::fractal(x / 6.0f, y / 6.0f, 3, 22u) - 0.5f;
    normal = (normal + Vec3{peelX * 0.07f, peelY * 0.07f, 0.0f}).normalised();

    // Metallic paint: flakes of slightly different brightness, a few catching the light.
    const auto ix = static_cast<std::int32_t>(std::floor(x));
    const auto iy = static_cast<std::int32_t>(std::floor(y));
    const auto flake = Noise::hash(ix, iy, 31u);
    const auto w = static_cast<float>(FaceLayout::faceWidth);
    const auto h = static_cast<float>(FaceLayout::faceHeight);
    const auto falloff = 1.13f - 0.3f * (0.45f * x / w + 0.55f * y / h);
    auto colour = Rgb::of(ArtColours::enclosure) * (0.93f + 0.14f * flake) *
                  ((0.30f + 0.80f * Lighting::diffuse(normal)) * falloff);
    colour = colour + Rgb::grey(0.55f * Lighting::specular(normal, 80.0f));
    if (Noise::hash(ix, iy, 33u) > 0.996f)
        colour = colour + Rgb{0.22f, 0.26f, 0.3f} * Noise::hash(ix, iy, 34u);
    return {colour, coverage};
}

// The clear coat's reflection of the soft box: a broad glow over the upper left of the face.
Sample sheenAt(float x, float y)
{
    const auto inside = shell.coverage(x, y);
    const auto d = std::hypot((x - 260.0f) / 620.0f, (y - 230.0f) / 560.0f);
    const auto glow = 0.085f * std::exp(-2.2f * d * d);
    return {Rgb::grey(1.0f), glow * inside};
}

void printKnobScale(juce::Graphics& g, juce::Point<float> centre)
{
    for (int step = 0; step <= 10; ++step)
    {
        const auto radians = FaceLayout::knobAngle(step, 10);
        const auto major = step % 5 == 0;
        const auto inner = major ? 61.0f : 62.5f;
        const auto outer = major ? 72.0f : 69.0f;
        const juce::Point<float> direction{std::sin(radians), -std::cos(radians)};
        juce::Path tick;
        tick.startNewSubPath(centre + direction * inner);
        tick.lineTo(centre + direction * outer);
        const auto width = major ? 3.6f : 2.6f;
        juce::Path outline;
        juce::PathStrokeType(width, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded)
            .createStrokedPath(outline, tick);
        Lettering::print(g, outline, ArtColours::cream, ArtColours::ink.withAlpha(0.55f), 1.6f);
    }
}

void printLabels(juce::Graphics& g)
{
    const auto font = Lettering::font(Lettering::Weight::bold, 33.0f, 0.16f);
    const std::pair<const char*, juce::Rectangle<int>> labels[] = {{"SUSTAIN", FaceLayout::sustainKnob},
                                                                   {"TONE", FaceLayout::toneKnob},
                                                                   {"LEVEL", FaceLayout::levelKnob}};
    for (const auto& [text, box] : labels)
    {
        const auto centre = box.toFloat().getCentre();
        Lettering::print(g, Lettering::centred(text, font, {centre.x, 252.0f}), ArtColours::cream,
                         ArtColours::ink.withAlpha(0.6f), 2.0f);
        printKnobScale(g, centre);
    }
}

void printRule(juce::Graphics& g, float fromX, float toX, float y)
{
    juce::Path rule;
    rule.addRectangle(fromX, y - 1.5f, toX - fromX, 3.0f);
    Lettering::print(g, rule, ArtColours::cream, ArtColours::ink.withAlpha(0.5f), 1.4f);
}

void printName(juce::Graphics& g)
{
    const auto middle = 530.0f;
    const auto minor = Lettering::font(Lettering::Weight::semiBold, 34.0f, 0.55f);

    const auto upper = Lettering::centred("TRIVANE", minor, {middle, 562.0f});
    Lettering::print(g, upper, ArtColours::cream, ArtColours::ink.withAlpha(0.6f), 2.0f);
    const auto upperInk = upper.getBounds();
    printRule(g, upperInk.getX() - 160.0f, upperInk.getX() - 34.0f, 562.0f);
    printRule(g, upperInk.getRight() + 34.0f, upperInk.getRight() + 160.0f, 562.0f);

    const auto name = Lettering::centred(
        "SKY BISCUIT", Lettering::font(Lettering::Weight::bold, 116.0f, 0.02f), {middle, 642.0f});
    g.setColour(ArtColours::enclosureDeep.withAlpha(0.9f));
    g.fillPath(name, juce::AffineTransform::translation(Lighting::shadowDirection() * 5.0f));
    Lettering::print(g, name, ArtColours::cream, ArtColours::ink, 3.0f);

    const auto lower = Lettering::centred("FUZZ", minor, {middle, 722.0f});
    Lettering::print(g, lower, ArtColours::cream, ArtColours::ink.withAlpha(0.6f), 2.0f);
    const auto lowerInk = lower.getBounds();
    printRule(g, upperInk.getX() - 160.0f, lowerInk.getX() - 34.0f, 722.0f);
    printRule(g, lowerInk.getRight() + 34.0f, upperInk.getRight() + 160.0f, 722.0f);
}

void printFrame(juce::Graphics& g)
{
    // A double pinstripe around the controls, as on the enamelled face plates of old.
    juce::Path lines;
    const juce::Rectangle<float> outer{150.0f, 196.0f, 760.0f, 900.0f};
    lines.addRoundedRectangle(outer, 34.0f);
    juce::Path stripes;
    juce::PathStrokeType(3.0f).createStrokedPath(stripes, lines);
    juce::Path inner;
    inner.addRoundedRectangle(outer.reduced(9.0f), 25.0f);
    juce::Path thin;
    juce::PathStrokeType(1.4f).createStrokedPath(thin, inner);
    stripes.addPath(thin);
    Lettering::print(g, stripes, ArtColours::cream.withAlpha(0.9f), ArtColours::ink.withAlpha(0.35f), 1.2f);
}

void printCaptions(juce::Graphics& g)
{
    const auto selector = FaceLayout::selector.toFloat();
    const auto caption = Lettering::centred("CIRCUIT", Lettering::font(Lettering::Weight::bold, 25.0f, 0.4f),
                                            {selector.getCentreX(), 797.0f});
    Lettering::print(g, caption, ArtColours::cream, ArtColours::ink.withAlpha(0.6f), 1.6f);

    // The maker's emblem: its mark and name side by side.
    constexpr float makerY = 1168.0f;
    constexpr float markSize = 46.0f;
    constexpr float gap = 14.0f;
    auto maker = Lettering::leftAligned("VELNOR", Lettering::font(Lettering::Weight::semiBold, 30.0f, 0.5f),
                                        {0.0f, makerY});
    const auto left = 530.0f - 0.5f * (markSize + gap + maker.getBounds().getWidth());
    maker.applyTransform(juce::AffineTransform::translation(left + markSize + gap, 0.0f));
    Lettering::print(g, maker, ArtColours::cream, ArtColours::ink.withAlpha(0.6f), 1.6f);
    // The mark's ring, markSize across, centred beside the name.
    const auto ring = MarkArt::ringBounds();
    MarkArt::paintMark(g,
                       juce::AffineTransform::translation(-ring.getCentreX(), -ring.getCentreY())
                           .scaled(markSize / ring.getWidth())
                           .translated(left + 0.5f * markSize, makerY),
                       1.0f, ArtColours::cream, false);
}

Sample hardwareShadowAt(float x, float y)
{
    const auto offset = Lighting::shadowDirection();
    auto darkness = 0.0f;
    for (const auto& screw : screws)
    {
        const auto d = (juce::Point<float>{x, y} - (screw.centre + offset * 3.0f)).getDistanceFromOrigin();
        darkness = std::max(darkness, 0.6f * (1.0f - smoothStep(screwRadius - 3.0f, screwRadius + 4.0f, d)));
    }
    const auto d = (juce::Point<float>{x, y} - (ledCentre + offset * 2.0f)).getDistanceFromOrigin();
    darkness = std::max(darkness, 0.55f * (1.0f - smoothStep(bezelOuter - 2.0f, bezelOuter + 3.5f, d)));
    return {Rgb{0.0f, 0.02f, 0.05f}, darkness};
}

Sample hardwareAt(float x, float y)
{
    for (const auto& screw : screws)
    {
        const auto s = ChromeParts::screw(x, y, screw.centre, screwRadius, screw.turn);
        if (s.alpha > 0.0f)
            return s;
    }
    const auto r = (juce::Point<float>{x, y} - ledCentre).getDistanceFromOrigin();
    if (r < bezelInner + 0.5f)
    {
        // The hole the LED's lens sits in.
        return {Rgb::grey(0.03f), edgeCoverage(bezelInner - r)};
    }
    return ChromeParts::bezel(x, y, ledCentre, bezelInner, bezelOuter);
}

juce::Rectangle<int> around(juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float>(2.0f * radius, 2.0f * radius).withCentre(centre).toNearestInt();
}
} // namespace

juce::Image EnclosureArt::background()
{
    juce::Image face(juce::Image::ARGB, FaceLayout::faceWidth, FaceLayout::faceHeight, true);
    Raster::paint(face, face.getBounds(), 1, backdropAt);
    Raster::paint(face, shell.bounds().getSmallestIntegerContainer().expanded(1), 1, shellAt);
    {
        juce::Graphics g(face);
        printFrame(g);
        printLabels(g);
        printName(g);
        printCaptions(g);
    }
    Raster::paint(face, shell.bounds().getSmallestIntegerContainer(), 1, sheenAt);
    for (const auto& screw : screws)
    {
        Raster::paint(face, around(screw.centre, screwRadius + 12.0f), 2, hardwareShadowAt);
        Raster::paint(face, around(screw.centre, screwRadius + 2.0f), 4, hardwareAt);
    }
    Raster::paint(face, around(ledCentre, bezelOuter + 10.0f), 2, hardwareShadowAt);
    Raster::paint(face, around(ledCentre, bezelOuter + 2.0f), 4, hardwareAt);
    return face;
}
