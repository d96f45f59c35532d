#pragma once

// What the artwork tests share: the embedded pictures with the sizes and frame counts the
// editor relies on, the editor's placement of the controls on the face, and a few pixel
// measures.

#include "PedalFacePlacements.h"

#include <TsbArtwork.h>

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace arttest
{
struct Artwork
{
    const char* name;
    const char* data;
    int size;
    int width;
    int height;
    int frames;
    int frameHeight;
};

const std::vector<Artwork>& allArtwork();
const Artwork& artwork(const char* name);

// Decoded the way the editor decodes it.
juce::Image decode(const Artwork& art);
juce::Image decode(const char* name);

// Frame `index` of a strip of `frames` equal frames stacked from the top.
juce::Image frameOf(const juce::Image& strip, int frames, int index);

// Where the editor places each control on the 1060 x 1300 face.
inline const auto& sustainKnobBounds = PedalFacePlacements::sustainKnob;
inline const auto& toneKnobBounds = PedalFacePlacements::toneKnob;
inline const auto& levelKnobBounds = PedalFacePlacements::levelKnob;
inline const auto& ledBounds = PedalFacePlacements::led;
inline const auto& selectorBounds = PedalFacePlacements::selector;
inline const auto& footswitchBounds = PedalFacePlacements::footswitch;

float luminance(juce::Colour c);

// Pixels whose colour differs between the two images by more than `threshold` (0..255) in
// any channel, alpha included.
int countDifferingPixels(const juce::Image& a, const juce::Image& b, int threshold);

// For each step of a strip from frame `first` to frame `last`, how many pixels change by more
// than `threshold`: element i is the change from frame first + i to the next.
std::vector<int> changedPixelsPerStep(const juce::Image& strip, int frames, int first, int last,
                                      int threshold);

// The cream ink the face is printed with, as opposed to the blue paint, chrome or black.
bool isCreamInk(juce::Colour c);

// The blue paint of the enclosure, as opposed to the surface around it, chrome or printing.
bool isBluePaint(juce::Colour c);

// The pedal's extent on a row of the face: from its first to just past its last pixel of blue
// paint (empty where the row misses the pedal), so the surface around it can be left out.
juce::Range<int> pedalOnRow(const juce::Image::BitmapData& face, int y);

// Pixels of cream ink on the pedal inside the area.
int countPrinting(const juce::Image& face, juce::Rectangle<int> area);

// Mean of a measure over the pixels whose centres lie between the two radii from the centre.
template <typename Measure>
float meanInRing(const juce::Image& image, juce::Point<float> centre, float inner, float outer,
                 Measure measure)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    auto sum = 0.0f;
    auto count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto r = juce::Point<float>(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)
                               .getDistanceFrom(centre);
            if (r >= inner && r <= outer)
            {
                sum += measure(pixels.getPixelColour(x, y));
                ++count;
            }
        }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

template <typename Measure>
float meanInCircle(const juce::Image& image, juce::Point<float> centre, float radius, Measure measure)
{
    return meanInRing(image, centre, 0.0f, radius, measure);
}
} // namespace arttest
