#include "MeterPaths.h"

#include <juce_gui_basics/juce_gui_basics.h>

juce::Array<juce::Path> createMeterPaths()
{
    // Each bar is a parallelogram leaning right, 16 high, 3.77 wide at the base, one every
    // ~4.72 units. The unlit meter is drawn as one path so that it costs a single fill.
    static constexpr const char* const svgPaths[] = {
        "M7.77,23L4,23L7.77,7L11.55,7L7.77,23ZM45.51,23L41.74,23L45.51,7L49.28,7L45.51,23Z"
        "M12.49,23L8.72,23L12.49,7L16.26,7L12.49,23ZM21.92,23L18.15,23L21.92,7L25.7,7L21.92,23Z"
        "M31.36,23L27.58,23L31.36,7L35.13,7L31.36,23ZM40.79,23L37.02,23L40.79,7L44.57,7L40.79,23Z"
        "M50.23,23L46.45,23L50.23,7L54,7L50.23,23ZM17.21,23L13.43,23L17.21,7L20.98,7L17.21,23Z"
        "M26.64,23L22.87,23L26.64,7L30.42,7L26.64,23ZM36.08,23L32.3,23L36.08,7L39.85,7L36.08,23Z",
        "M7.77,23L4,23L7.77,7L11.55,7L7.77,23Z",
        "M12.49,23L8.72,23L12.49,7L16.26,7L12.49,23Z",
        "M17.21,23L13.43,23L17.21,7L20.98,7L17.21,23Z",
        "M21.92,23L18.15,23L21.92,7L25.7,7L21.92,23Z",
        "M26.64,23L22.87,23L26.64,7L30.42,7L26.64,23Z",
        "M31.36,23L27.58,23L31.36,7L35.13,7L31.36,23Z",
        "M36.08,23L32.3,23L36.08,7L39.85,7L36.08,23Z",
        "M40.79,23L37.02,23L40.79,7L44.57,7L40.79,23Z",
        "M45.51,23L41.74,23L45.51,7L49.28,7L45.51,23Z",
        "M50.23,23L46.45,23L50.23,7L54,7L50.23,23Z",
    };

    juce::Array<juce::Path> paths;
    for (const auto* svg : svgPaths)
        paths.add(juce::Drawable::parseSVGPath(svg));
    return paths;
}
