#include "LedArt.h"

#include "ArtColours.h"
#include "FaceLayout.h"
#include "FilmStrip.h"
#include "Lighting.h"
#include "Raster.h"

namespace
{
constexpr float lensRadius = 10.6f;

Sample ledAt(float x, float y, juce::Point<float> centre, float glow)
{
    const auto [dx, dy, r, out] = Radial::of(x, y, centre);
    const auto half = 0.5f * static_cast<float>(FaceLayout::ledFrame.getWidth());

    // The bloom around the lens, fading to nothing before the frame's edge.
    const auto bloom =
        glow * std::exp(-std::pow((r - lensRadius) / 4.2f, 2.0f)) * smoothStep(half, half - 2.0f, r);
    const Sample halo{Rgb{1.0f, 0.2f, 0.08f}, r > lensRadius ? bloom : 0.0f};

    const auto coverage = edgeCoverage(lensRadius - r);
    if (coverage <= 0.0f)
        return halo;

    const auto dome = lensRadius * 1.2f;
    const auto normal = Vec3{dx, dy, std::sqrt(std::max(0.1f, dome * dome - r * r))}.normalised();
    const auto t = r / lensRadius;

    // Unlit: deep red plastic with the darker reflector cup showing through.
    auto unlit = Rgb{0.34f, 0.035f, 0.03f} * (0.35f + 0.75f * Lighting::diffuse(normal));
    unlit = unlit * (0.6f + 0.4f * smoothStep(0.15f, 0.55f, t));
    unlit = unlit * (1.0f - 0.45f * smoothStep(0.75f, 1.0f, t));

    // Lit: the light it gives off on top, a hot orange-white die in a saturated red body that
    // deepens towards the rim.
    const Rgb core{1.0f, 0.78f, 0.62f};
    const Rgb body = Rgb::of(ArtColours::ledRed);
    const Rgb rim{0.8f, 0.06f, 0.03f};
    auto emitted = body.mixedWith(core, 1.0f - smoothStep(0.05f, 0.5f, t));
    emitted = emitted.mixedWith(rim, smoothStep(0.65f, 1.0f, t));

    auto colour = unlit * (1.0f - 0.6f * glow) + emitted * glow;
    // The dome's gloss catches the key light whatever the LED does.
    colour = colour + Rgb::grey(0.85f * Lighting::specular(normal, 70.0f)) +
             Rgb::grey(0.10f * Lighting::specular(normal, 6.0f));
    return {colour, std::max(coverage, halo.alpha)};
}
} // namespace

void LedArt::paintFrame(juce::Image& frame, float brightness)
{
    const auto centre = FaceLayout::ledFrame.toFloat().getCentre();
    Raster::paint(frame, frame.getBounds(), 4,
                  [centre, brightness](float x, float y) { return ledAt(x, y, centre, brightness); });
}

juce::Image LedArt::strip()
{
    return FilmStrip::make(FaceLayout::ledFrame, FaceLayout::ledFrames,
                           [](juce::Image& frame, int index)
                           {
                               const auto last = static_cast<float>(FaceLayout::ledFrames - 1);
                               paintFrame(frame, static_cast<float>(index) / last);
                           });
}
