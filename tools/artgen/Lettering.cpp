/*
 * Builds text as outlines from the embedded typefaces and places them by the ink's bounding box.
 * The glyphs are laid out on a baseline at the origin, then the whole path is translated so its
 * ink lands on the requested point. print strokes an optional rim and fills over it.
 */
#include "Lettering.h"

#include "SharedConstantsGraphics.h"

juce::Font Lettering::font(Weight weight, float height, float extraKerning)
{
    // Any weight other than bold or semiBold falls back to the regular face.
    const EmbeddedTypeface& face = weight == Weight::bold       ? typefaceBold
                                   : weight == Weight::semiBold ? typefaceSemiBold
                                                                : typefaceRegular;
    return juce::Font(juce::Typeface::Ptr(face.get()))
        .withHeight(height)
        .withExtraKerningFactor(extraKerning);
}

namespace
{
juce::Path outline(const juce::String& text, const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, text, 0.0f, 0.0f);
    juce::Path path;
    glyphs.createPath(path);
    return path;
}
} // namespace

juce::Path Lettering::centred(const juce::String& text, const juce::Font& font, juce::Point<float> centre)
{
    auto path = outline(text, font);
    const auto ink = path.getBounds();
    // For example, ink centred at (40, -12) with centre (500, 300) shifts the path by (460, 312).
    path.applyTransform(juce::AffineTransform::translation(centre - ink.getCentre()));
    return path;
}

juce::Path Lettering::leftAligned(const juce::String& text, const juce::Font& font,
                                  juce::Point<float> leftCentre)
{
    auto path = outline(text, font);
    const auto ink = path.getBounds();
    path.applyTransform(
        juce::AffineTransform::translation(leftCentre.x - ink.getX(), leftCentre.y - ink.getCentreY()));
    return path;
}

void Lettering::print(juce::Graphics& g, const juce::Path& text, juce::Colour fill, juce::Colour rim,
                      float rimWidth)
{
    // The rim is stroked before the fill, so the fill covers the stroke's inner half and only its
    // outer half shows. A width of zero or less skips the rim.
    if (rimWidth > 0.0f)
    {
        g.setColour(rim);
        g.strokePath(text, juce::PathStrokeType(rimWidth, juce::PathStrokeType::curved));
    }
    g.setColour(fill);
    g.fillPath(text);
}
