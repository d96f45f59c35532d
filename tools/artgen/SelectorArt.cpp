#include "SelectorArt.h"

#include "ArtColours.h"
#include "Blur.h"
#include "FaceLayout.h"
#include "FilmStrip.h"
#include "Lettering.h"
#include "Lighting.h"
#include "Raster.h"
#include "RoundedBox.h"
#include "SharedConstantsText.h"

namespace
{
const RoundedBox plate{{3.0f, 3.0f, 348.0f, 80.0f}, 17.0f};
constexpr float rimWidth = 6.0f;
const RoundedBox window = plate.reduced(rimWidth);
constexpr float textCentreY = 38.0f;
constexpr float dotsY = 67.5f;
constexpr float dotSpacing = 13.0f;
// The widest names are narrowed to this width, which leaves a gap before the drop-down chevron;
// the chevron sits right of them, clear of the rim.
constexpr float maxTextWidth = 240.0f;
constexpr float chevronCentreX = 327.0f;
constexpr float chevronHalfWidth = 7.5f;
constexpr float chevronHalfHeight = 4.5f;
constexpr float chevronStroke = 3.0f;

const juce::Colour glowColour{0xffffe2b0};

Sample shadowAt(float x, float y)
{
    const auto offset = Lighting::shadowDirection() * 3.5f;
    const auto d = plate.distance(x - offset.x, y - offset.y);
    return {Rgb{0.0f, 0.02f, 0.05f}, 0.65f * (1.0f - smoothStep(-3.0f, 4.0f, d))};
}

Sample plateAt(float x, float y)
{
    const auto edge = plate.edgeAt(x, y);
    const auto coverage = edgeCoverage(-edge.distance);
    if (coverage <= 0.0f)
        return {};
    const auto inner = window.edgeAt(x, y);
    if (inner.distance > -0.5f)
    {
        // The rim: a rounded chrome lip whose profile peaks in its middle.
        const auto depth = -edge.distance / rimWidth;
        const auto t = std::clamp(1.0f - 2.0f * depth, -0.95f, 0.95f);
        const auto normal = Vec3{edge.outX * t, edge.outY * t, std::sqrt(1.0f - t * t)}.normalised();
        const auto rim = Lighting::chrome(normal, Rgb::of(ArtColours::enclosure));
        const auto rimCoverage = edgeCoverage(inner.distance);
        if (rimCoverage >= 1.0f)
            return {rim, coverage};
        return {rim.mixedWith(Rgb::grey(0.02f), 1.0f - rimCoverage), coverage};
    }

    // Smoked glass, a little lighter towards the top; its recessed edge shaded on the side
    // that turns away from the light.
    const auto depth = -inner.distance;
    auto glass = Rgb{0.030f, 0.034f, 0.040f}.mixedWith(Rgb{0.06f, 0.066f, 0.075f}, 1.0f - y / 91.0f);
    const auto wall = 1.0f - smoothStep(0.0f, 4.0f, depth);
    const auto facing = -(inner.outX * Lighting::toLight().x + inner.outY * Lighting::toLight().y);
    glass = glass * (1.0f - 0.6f * wall * smoothStep(-0.2f, 0.6f, -facing)) +
            Rgb::grey(0.12f * wall * smoothStep(0.0f, 0.8f, facing));
    return {glass, coverage};
}

// The glass's reflection of the soft box: a faint pane of light over its upper left.
Sample glareAt(float x, float y)
{
    const auto inside = std::clamp(-window.distance(x, y) - 0.5f, 0.0f, 1.0f);
    const auto diagonal = x * 0.32f + y;
    const auto pane = 1.0f - smoothStep(118.0f, 124.0f, diagonal);
    const auto fade = 1.0f - smoothStep(0.0f, 260.0f, x);
    return {Rgb::grey(1.0f), inside * pane * (0.045f + 0.05f * fade)};
}

juce::Font nameFont(const juce::String& name)
{
    // The widest names are narrowed a little rather than set smaller, so all ten stand the
    // same height.
    auto font = Lettering::font(Lettering::Weight::bold, 50.0f, 0.04f);
    const auto width = Lettering::centred(name, font, {}).getBounds().getWidth();
    if (width > maxTextWidth)
        font.setHorizontalScale(maxTextWidth / width);
    return font;
}

juce::Image displayLayer(int variant)
{
    const auto frame = FaceLayout::selectorFrame;
    juce::Image layer(juce::Image::ARGB, frame.getWidth(), frame.getHeight(), true);
    juce::Graphics g(layer);
    const auto centreX = plate.bounds().getCentreX();
    const auto& name = selectorVariantNames[variant];
    g.setColour(glowColour);
    g.fillPath(Lettering::centred(name, nameFont(name), {centreX, textCentreY}));

    // A click opens the list of variants, so the window carries the mark of a drop-down list
    // (a chevron pointing down at its right end) and nothing that reads as a step button.
    juce::Path chevron;
    chevron.startNewSubPath(chevronCentreX - chevronHalfWidth, textCentreY - chevronHalfHeight);
    chevron.lineTo(chevronCentreX, textCentreY + chevronHalfHeight);
    chevron.lineTo(chevronCentreX + chevronHalfWidth, textCentreY - chevronHalfHeight);
    g.setColour(glowColour.withAlpha(0.6f));
    g.strokePath(chevron, juce::PathStrokeType(chevronStroke, juce::PathStrokeType::curved,
                                               juce::PathStrokeType::rounded));

    const auto count = selectorVariantNames.size();
    const auto firstX = centreX - 0.5f * dotSpacing * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i)
    {
        const auto lit = i == variant;
        g.setColour(glowColour.withAlpha(lit ? 1.0f : 0.22f));
        const auto radius = lit ? 2.9f : 2.3f;
        g.fillEllipse(juce::Rectangle<float>(2.0f * radius, 2.0f * radius)
                          .withCentre({firstX + dotSpacing * static_cast<float>(i), dotsY}));
    }
    return layer;
}
} // namespace

void SelectorArt::paintFrame(juce::Image& frame, int variant)
{
    Raster::paint(frame, frame.getBounds(), 2, shadowAt);
    Raster::paint(frame, frame.getBounds(), 3, plateAt);
    const auto display = displayLayer(variant);
    auto glow = Blur::gaussian(display, 5.0f);
    {
        juce::Graphics g(frame);
        // Glow and light stay inside the glass.
        juce::Path glass;
        glass.addRoundedRectangle(window.bounds(), 11.0f);
        g.reduceClipRegion(glass);
        g.setOpacity(0.75f);
        g.drawImageAt(glow, 0, 0);
        g.setOpacity(1.0f);
        g.drawImageAt(display, 0, 0);
    }
    Raster::paint(frame, frame.getBounds(), 2, glareAt);
}

juce::Image SelectorArt::strip()
{
    return FilmStrip::make(FaceLayout::selectorFrame, FaceLayout::selectorFrames,
                           [](juce::Image& frame, int index) { paintFrame(frame, index); });
}
