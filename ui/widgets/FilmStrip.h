#pragma once

// The arithmetic of the film-strip widgets, kept apart from the components so that it can be
// checked without painting: a strip is one image whose equal frames are stacked from top to
// bottom, and each widget draws the one frame that matches its value or state.

#include <juce_graphics/juce_graphics.h>

namespace Velnor::FilmStrip
{
// Frame size and count of a strip; all zero while there is no image.
struct Geometry
{
    int frameCount = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

// The geometry after a new image with the given frame count: sizes from the image when it is
// valid; for a null image the frame count drops to 0 and the sizes stay as they were. A valid
// image with fewer than one frame is treated as having none, rather than dividing by zero.
Geometry geometryFor(const juce::Image& image, int frameCount, const Geometry& previous);

// Frame of a proportion 0..1, rounded to the nearest frame (halves to even); never below 0,
// with no upper limit (a frame past the strip draws nothing).
int frameForProportion(float proportion, int frameCount);

// Frame of a knob value within its range, rounded up: with 101 frames 0.547 shows frame 55,
// 0.001 frame 1. A knob shows the next frame as soon as the value leaves the previous one.
int frameForKnobValue(double value, double minimum, double maximum, int frameCount);

// The four-frame buttons and how each orders its strip.
enum class ButtonStrip
{
    offHighlightedOn, // off, off highlighted, on highlighted, on
    footswitch,       // off, off pressed, on, on pressed
    footswitchLed     // as the footswitch, the on frame only while the LED is lit
};

struct ButtonState
{
    bool clickingTogglesState = true;
    bool toggledOn = false;
    bool highlighted = false; // pointer over or pressed
    bool down = false;        // pressed
    bool ledOn = false;       // footswitchLed only
};

int frameForButton(ButtonStrip strip, const ButtonState& state);

// Source rectangle of a frame within the strip.
juce::Rectangle<int> frameSource(const Geometry& geometry, int frame);

// Draws the frame stretched into the destination; nothing without an image.
void drawFrame(juce::Graphics& g, const juce::Image& image, const Geometry& geometry, int frame,
               juce::Rectangle<int> destination);
} // namespace Velnor::FilmStrip
