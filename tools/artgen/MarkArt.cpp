/*
 * Draws the animated maker's mark. paintMark builds the ring, the V and the name for a progress
 * from 0 to 1, and each part is revealed over its own eased stretch of that progress. paintFrame
 * turns a frame index into a progress and paints the mark alone on a transparent image. It then
 * lays a blurred copy of that image under the mark on black, and adds a glint masked by the mark's
 * alpha. strip passes paintFrame to FilmStrip::make as the painter for each frame.
 */
#include "MarkArt.h"

#include "ArtMath.h"
#include "Blur.h"
#include "FaceLayout.h"
#include "FilmStrip.h"
#include "Lettering.h"
#include "Raster.h"
#include "SharedConstantsGraphics.h"

namespace
{
// All coordinates are in the 240 x 240 mark square, and x = 120 is the vertical centre line that
// paintMark uses to split the V into its two halves.
const juce::Point<float> ringCentre{120.0f, 102.0f};
constexpr float ringRadius = 70.0f;
constexpr float ringWidth = 9.0f;
// The arms run on past the top and are cut off level there.
const juce::Point<float> armTopLeft{74.0f, 48.0f};
const juce::Point<float> armBottom{120.0f, 146.0f};
const juce::Point<float> armTopRight{166.0f, 48.0f};
constexpr float armWidth = 17.0f;
// Both arms are clipped from this line down; the stroked arms reach up to y = 48, so they end
// level 16 units lower.
constexpr float armTop = 64.0f;
constexpr float nameCentreY = 212.0f;

// Eases a stretch [from, to] of the animation's progress into 0..1.
float phase(float progress, float from, float to)
{
    // Ease-out cubic: halfway through the stretch t = 0.5 gives 1 - 0.5^3 = 0.875, so each part
    // moves fast and then settles; progress outside the stretch clamps to 0 or 1.
    const auto t = std::clamp((progress - from) / (to - from), 0.0f, 1.0f);
    return 1.0f - std::pow(1.0f - t, 3.0f);
}

juce::Path vShape()
{
    juce::Path centreLine;
    centreLine.startNewSubPath(armTopLeft);
    centreLine.lineTo(armBottom);
    centreLine.lineTo(armTopRight);
    juce::Path outline;
    // The mitred join gives the V a sharp point below armBottom, and the butt caps end the arms
    // square at their tops, above the clip line.
    juce::PathStrokeType(armWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath(outline, centreLine);
    return outline;
}

void paintName(juce::Graphics& g, const juce::AffineTransform& placement, float progress, juce::Colour colour)
{
    const auto font = Lettering::font(Lettering::Weight::semiBold, 34.0f, 0.24f);
    const juce::String name{"VELNOR"};
    // The centred path fixes where the whole name goes; the glyphs are laid out again at the
    // origin so each can be drawn on its own, and shift moves their joint outline onto the centred
    // one.
    const auto whole = Lettering::centred(name, font, {120.0f, nameCentreY});
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, name, 0.0f, 0.0f);
    juce::Path reference;
    glyphs.createPath(reference);
    const auto shift = whole.getBounds().getCentre() - reference.getBounds().getCentre();
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
    {
        // Letters start 0.055 apart from progress 0.5 and each takes 0.16: the first is in place
        // by 0.66, and the sixth starts at 0.775 and lands by 0.935.
        const auto start = 0.5f + 0.055f * static_cast<float>(i);
        const auto shown = phase(progress, start, start + 0.16f);
        if (shown <= 0.0f)
            continue;
        juce::Path letter;
        glyphs.getGlyph(i).createPath(letter);
        // Each letter rises from 9 units below its place as it fades in; at shown = 0.5 it sits
        // 4.5 units low at half alpha. Placement comes last, so the drift is in mark units.
        letter.applyTransform(juce::AffineTransform::translation(shift.x, shift.y + 9.0f * (1.0f - shown))
                                  .followedBy(placement));
        g.setColour(colour.withMultipliedAlpha(shown));
        g.fillPath(letter);
    }
}

// A band of light that sweeps diagonally across the mark near the end of the run.
float glintAt(float x, float y, float progress)
{
    // The glint covers the last 22% of progress; t = 0 gives nothing, while t = 1, at progress 1
    // exactly, still draws.
    const auto t = (progress - 0.78f) / 0.22f;
    if (t <= 0.0f || t > 1.0f)
        return 0.0f;
    // u = (x + y) / 2 is constant along lines from upper right to lower left, so the band sweeps
    // from the top-left corner towards the bottom-right. Its centre moves from u = -30 to 238, and
    // its brightness falls from 0.85 to 0 over 20 units either side.
    const auto centre = -30.0f + 268.0f * t;
    const auto u = 0.5f * (x + y);
    return 0.85f * (1.0f - smoothStep(0.0f, 20.0f, std::abs(u - centre)));
}

float progressOf(int index)
{
    // Index 0 and index 1 both give 0, and the last index gives 1; with markFrames = 37, index 19
    // gives 18 / 35 ≈ 0.51.
    return index <= 0 ? 0.0f : static_cast<float>(index - 1) / static_cast<float>(FaceLayout::markFrames - 2);
}
} // namespace

void MarkArt::paintMark(juce::Graphics& g, const juce::AffineTransform& placement, float progress,
                        juce::Colour colour, bool withName)
{
    // The ring draws over progress 0 to 0.45, which overlaps the left arm's 0.25 to 0.55 and the
    // right arm's 0.45 to 0.75.
    const auto ring = phase(progress, 0.0f, 0.45f);
    if (ring > 0.0f)
    {
        juce::Path arc;
        // JUCE measures arc angles clockwise from twelve o'clock, so the ring starts at the top
        // and closes clockwise; the butt cap keeps its growing end square.
        arc.addCentredArc(ringCentre.x, ringCentre.y, ringRadius, ringRadius, 0.0f, 0.0f, 2.0f * pi * ring,
                          true);
        g.setColour(colour);
        g.strokePath(
            arc, juce::PathStrokeType(ringWidth, juce::PathStrokeType::curved, juce::PathStrokeType::butt),
            placement);
    }

    // The left arm grows downwards, then the right arm upwards; each half of the V is shown
    // through its own side of the centre line.
    const auto left = phase(progress, 0.25f, 0.55f);
    const auto right = phase(progress, 0.45f, 0.75f);
    const auto v = vShape();
    const auto top = armTop;
    // bottom = 146 + 17 = 163, which gives each clip a span of 99 units from armTop that reaches
    // past the V's lowest centre point.
    const auto bottom = armBottom.y + armWidth;
    g.setColour(colour);
    if (left > 0.0f)
    {
        juce::Graphics::ScopedSaveState state(g);
        // The left half shows from armTop downwards, so left = 0.5 shows y 64 to 113.5 over x 0 to
        // 120. The clip is rounded to whole pixels after placement, and the saved state drops it
        // again before the right half.
        g.reduceClipRegion(juce::Rectangle<float>(0.0f, top, 120.0f, (bottom - top) * left)
                               .transformedBy(placement)
                               .toNearestInt());
        g.fillPath(v, placement);
    }
    if (right > 0.0f)
    {
        juce::Graphics::ScopedSaveState state(g);
        const auto shownHeight = (bottom - top) * right;
        // The right half's clip grows upwards from the bottom, so the right arm climbs from the
        // point towards its top.
        g.reduceClipRegion(juce::Rectangle<float>(120.0f, bottom - shownHeight, 120.0f, shownHeight)
                               .transformedBy(placement)
                               .toNearestInt());
        g.fillPath(v, placement);
    }
    if (withName)
        paintName(g, placement, progress, colour);
}

juce::Rectangle<float> MarkArt::ringBounds()
{
    // 2 x 70 + 9 = 149 units across: the ring's radius to the stroke centre plus half the stroke
    // width on each side.
    const auto span = 2.0f * ringRadius + ringWidth;
    return juce::Rectangle<float>(span, span).withCentre(ringCentre);
}

void MarkArt::paintFrame(juce::Image& frame, int index)
{
    const auto progress = progressOf(index);
    const auto size = FaceLayout::markFrame;
    // The mark is painted alone so it can be blurred for the glow and its alpha reused as the
    // glint's mask.
    juce::Image mark(juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
    {
        juce::Graphics g(mark);
        paintMark(g, {}, progress, orangeColour, true);
    }
    const auto glow = Blur::gaussian(mark, 7.0f);
    {
        juce::Graphics g(frame);
        g.fillAll(juce::Colours::black);
        g.setOpacity(0.45f);
        g.drawImageAt(glow, 0, 0);
        g.setOpacity(1.0f);
        g.drawImageAt(mark, 0, 0);
    }
    // The glint brightens only what the mark covers.
    const juce::Image::BitmapData cover(mark, juce::Image::BitmapData::readOnly);
    // One sample per pixel falls at the pixel's centre, so truncating x and y reads the matching
    // mark pixel; frame must be no larger than the markFrame-sized mark.
    Raster::paint(frame, frame.getBounds(), 1,
                  [&cover, progress](float x, float y)
                  {
                      const auto alpha =
                          cover.getPixelColour(static_cast<int>(x), static_cast<int>(y)).getFloatAlpha();
                      return Sample{Rgb{1.0f, 0.93f, 0.85f}, alpha * glintAt(x, y, progress)};
                  });
}

juce::Image MarkArt::strip()
{
    return FilmStrip::make(FaceLayout::markFrame, FaceLayout::markFrames,
                           [](juce::Image& frame, int index) { paintFrame(frame, index); });
}
