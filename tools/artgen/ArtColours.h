#pragma once

#include <juce_graphics/juce_graphics.h>

// The pedal's own colours: a deep sky-blue metallic enclosure printed in biscuit cream,
// standing on a biscuit-cream surface.
namespace ArtColours
{
inline const juce::Colour enclosure{0xff2f7fbd};
inline const juce::Colour enclosureDeep{0xff173f6b};
inline const juce::Colour cream{0xfff4e2b8};
inline const juce::Colour ink{0xff0c2033};
inline const juce::Colour backdrop{0xffe6cf9f};
inline const juce::Colour ledRed{0xffff2a12};
} // namespace ArtColours
